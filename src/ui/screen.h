// The one header that a screen includes: the view base, the common widgets and the common dialogs.
// docs/adding-a-screen.md shows how they are used.
#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/core/wait.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "framework/architecture/architecture.h"
#include "framework/extension/string_extension.h"
#include "ui/components/color_string.h"
#include "ui/components/item_row.h"
#include "ui/components/progress_bar.h"
#include "ui/components/star_row.h"
#include "ui/components/tab_bar.h"
#include "ui/core/toast.h"
#include "ui/core/view.h"
#include "ui/core/views.h"
#include "ui/dialogs/dialogs.h"
#include "ui/resources/load_sprite_helper.h"

// Whether a view is under another, for news that a view gives on its own time rather than in answer to a tap.
#pragma once

#include "engine/core/wait.h"
#include "ui/core/ui_view.h"

namespace Tavix {

// True while another view that is no page of `view` lies over it. A closed view is covered by nothing.
bool IsCovered(Handle<UIView> view);

// Ends once nothing covers `view`: a toast or a sound that it gives after an animation waits for the player to close
// what opened over it meanwhile (an achievement, say), in place of being drawn over that dialog.
Wait UntilUncovered(Handle<UIView> view);

}  // namespace Tavix

// Looks at one view as it is on the screen now, and says what a player would find wrong with it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/namespace.h"
#include "ui/core/ui_view.h"

namespace Game {

using Faults = std::vector<std::string>;

// Text that overflows, lacks a glyph or shows a tag; a picture without a sprite; a button that cannot be hit.
Faults InspectView(const UIView& view);

// The number of active children of each object of the view, by its path.
using RowCounts = std::map<std::string, size_t>;
RowCounts CountRows(const UIView& view);
Faults FindDoubledRows(const RowCounts& before, const RowCounts& after);

}  // namespace Game

// Looks at one view as it is on the screen now, and says what a player would find wrong with it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/core/ui_view.h"

namespace Drive {

using Faults = std::vector<std::string>;

// Text that overflows, lacks a glyph or shows a tag; a picture without a sprite; a button that cannot be hit.
Faults InspectView(const Tavix::UIView& view);

// The number of active children of each object of the view, by its path.
using RowCounts = std::map<std::string, size_t>;
RowCounts CountRows(const Tavix::UIView& view);
Faults FindDoubledRows(const RowCounts& before, const RowCounts& after);

}  // namespace Drive

// The labels in front of a plot's text, which tell of a battle, an attribute test or a hidden requirement.
#pragma once

#include "config/tables.h"

namespace Game {

// Edits the rows in place, so once for each table.
void FormatPlotContentAttr(const cfg::PlotTable& table);

}  // namespace Game

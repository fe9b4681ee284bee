// A plot's words for when it can happen and what it does, turned into rows of PlotCondition and PlotEffect.
#pragma once

#include "pack/compiler/draft.h"
#include "pack/compiler/row_source.h"

namespace cfg::pack {

// Takes Conditions, when, after, after_any and unless.
void ReadConditions(RowSource& source, const Reader& reader, Draft& draft, Plot::PlotDefine& plot);

// Takes Effects and gain.
void ReadEffects(RowSource& source, const Reader& reader, Draft& draft, Plot::PlotDefine& plot);

// The id of a condition that holds until the plot has been shown in this life.
int NotYetShown(int plot_id, Draft& draft, const DataNode& place);

}  // namespace cfg::pack

// Carries out the instructions that stand around rows: for, let, if, defaults, scale, shift and edition.
#pragma once

#include <functional>
#include <string_view>

#include "pack/compiler/row_source.h"

namespace cfg::pack {

class Reader;

bool IsInstruction(std::string_view key);
bool IsGroup(const DataNode& node);

using ScopeVisitor = std::function<void(const Scope&)>;

// Calls `visit` once for each repetition that the mapping's instructions ask for. Throws ContentError.
void ExpandInstructions(const DataNode& group, const Scope& outer, const ScopeVisitor& visit);

using RowVisitor = std::function<void(RowSource, const Scope&)>;

// Calls `visit` for each row of a list of rows and groups. Rows take no defaults from outside `defaults_from`, which is
// the reader's own scope unless given.
void ExpandRows(const DataNode& rows, const Reader& reader, const RowVisitor& visit,
                const Scope* defaults_from = nullptr);

}  // namespace cfg::pack

/*
 * Goes through all files twice: first for what holds everywhere, then for the rows. A definition
 * therefore also serves files that stand before it. Once every row is read, the writers finish,
 * and only then are the tables resolved.
 */
#include "pack/compiler/pass.h"

#include "pack/compiler/groups.h"

namespace cfg::pack {

// root_, no_row_ and reader_ are initialised after globals_ in the order of their declaration,
// which must stay so, as each is built from earlier ones.
Pass::Pass(Labels known_labels, Draft& draft)
    : draft_(draft), writers_(MakeTableWriters(draft)), globals_{.labels = std::move(known_labels)} {}

void Pass::Run(const std::vector<DataNode>& files) {
  for (const auto read : {&Pass::ReadPreamble, &Pass::ReadSection}) {
    for (const DataNode& file : files) {
      for (const DataNode& section : reader_.Elements(file)) reader_.Attempt(section, [&] { (this->*read)(section); });
    }
  }
  for (const auto& [name, writer] : writers_) writer.finish();
  draft_.tables->Resolve();
}

void Pass::ReadPreamble(const DataNode& section) {
  if (const DataNode* names = section.Find("define")) {
    for (const DataNode& entry : EntriesOf(*names)) {
      // The first definition wins, and a later one is only reported. The map keeps pointers to the
      // entries, so the files must outlive the pass.
      const auto [first, is_new] = globals_.defines.emplace(entry.key, &entry);
      if (!is_new) reader_.Report(entry, fmt::format("{} is already defined at {}", entry.key, first->second->Where()));
    }
  }
  // Has to happen before the first row is added, or it would clear rows of this pass as well.
  if (const DataNode* tables = section.Find("replace")) {
    for (const auto& table : reader_.As<std::vector<std::string>>(*tables)) WriterOf(table).clear();
  }
}

void Pass::ReadSection(const DataNode& section) {
  const auto& entries = EntriesOf(section);
  ExpandInstructions(section, root_, [&](const Scope& scope) {
    for (const DataNode& entry : entries) {
      if (IsInstruction(entry.key) || entry.key == "define" || entry.key == "replace") continue;
      reader_.Attempt(entry, [&] {
        // The name of a table may hold formulas: in a section repeated for n: 1..2, "Plot$(n)"
        // fills Plot1 and then Plot2.
        const std::string table = Evaluator(scope).Text(entry.key);
        // root_ is the limit for defaults, so those of the section itself still reach its rows.
        // With the reader's own scope as the limit they would be cut off.
        ExpandRows(entry, Reader(scope, table, draft_.problems), WriterOf(table).add_row, &root_);
      });
    }
  });
}

const TableWriter& Pass::WriterOf(const std::string& table) const {
  const auto writer = writers_.find(table);
  if (writer == writers_.end()) throw ContentError("there is no table {}", table);
  return writer->second;
}

}  // namespace cfg::pack

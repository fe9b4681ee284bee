/*
 * Gives out names and ids during a pass: labels are tied to row ids, ids are derived from a text,
 * and equal conditions or effects are stored once.
 */
#include "pack/compiler/draft.h"

#include <algorithm>

#include "engine/format/text.h"
#include "pack/compiler/formula.h"
#include "pack/encoder.h"

namespace cfg::pack {
namespace {

// FNV-1a: the standard library's hash may differ from one build to the next.
std::uint64_t StableHash(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const char byte : text) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001B3;
  return hash;
}

}  // namespace

void Draft::AddLabel(const Reader& reader, const DataNode& entry, int id, int year) {
  reader.Field("label").Attempt(entry, [&] {
    const Scope& scope = reader.Evaluate().GetScope();
    const std::string name = reader.Evaluate().Text(ScalarOf(entry));
    if (name.empty() || Engine::IsAsciiDigit(name.front()) || !std::ranges::all_of(name, Formula::IsNameCharacter)) {
      throw ContentError("\"{}\" is not a name", name);
    }
    // This creates an empty entry for a new name, which a refusal below must erase again. One name
    // may serve several years, but each year only once.
    Label& label = labels[scope.Qualify(name)];
    if (scope.FindVariable(name) || std::ranges::find(label, year, &LabelledRow::year) != label.end()) {
      if (label.empty()) labels.erase(scope.Qualify(name));
      throw ContentError("the name {} is already taken", name);
    }
    label.push_back({year, id});
  });
}

int Draft::MakeId(std::string_view seed) {
  constexpr std::uint64_t kIdCount = 2'000'000'000;
  // The highest start is 2,099,999,999, which fits an int. On a clash the next free number is
  // taken, so the order of calls then matters, and asking twice with one seed gives two ids.
  int id = kFirstMadeId + static_cast<int>(StableHash(seed) % kIdCount);
  while (!made_ids_.insert(id).second) ++id;
  return id;
}

int Draft::Share(Plot::PlotConditionDefine condition, const DataNode& place) {
  return Share("PlotCondition", tables->PlotCondition, std::move(condition), place);
}

int Draft::Share(Plot::PlotEffectDefine effect, const DataNode& place) {
  return Share("PlotEffect", tables->PlotEffect, std::move(effect), place);
}

template <typename Row>
int Draft::Share(std::string_view name, Table<Row, int>& table, Row row, const DataNode& place) {
  Encoder encoder;
  encoder.Write(row);
  // The bytes were taken before an id was assigned, so equal content finds the same entry. A new
  // entry starts at 0, which is never a made id.
  int& id = shared_[std::string(name) + encoder.Bytes()];
  if (id != 0) return id;
  while (table.Contains(next_shared_id_)) ++next_shared_id_;
  row.ID = id = next_shared_id_++;
  // Recorded before the push, while the size is still the new row's index.
  sources.Record(name, table.DataList.size(), place);
  table.DataList.push_back(std::move(row));
  return id;
}

}  // namespace cfg::pack

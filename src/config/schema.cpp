/*
 * Turns a table's name into its entry name in the pack, and refuses rows whose inner lists hold
 * the same key twice.
 */
#include "config/schema.h"

#include <fmt/format.h>

#include <cctype>

#include "config/encoding/config_format_error.h"

namespace cfg {
namespace {

template <typename Entry, typename Field>
void RequireUnique(const std::vector<Entry>& entries, Field Entry::* field, std::string_view what) {
  // Keys are cast to int so that enum and number fields share one index; they keep the order of
  // the entries, so the position that Assign returns also finds the key to report.
  std::vector<int> keys;
  for (const Entry& entry : entries) keys.push_back(static_cast<int>(entry.*field));
  if (const auto repeat = KeyIndex<int>().Assign(keys)) {
    throw Tavix::ConfigFormatError(fmt::format("{} {} occurs twice", what, keys[*repeat]));
  }
}

}  // namespace

std::string TableName::PackEntry() const {
  // For "cfg::item" and "Item" the tail after "::" is "item", which gives "item_Item" and, in
  // lower case, "item_item". A space without "::" gives the property alone.
  const auto inner = space.find("::");
  std::string entry =
      inner == space.npos ? std::string(property) : fmt::format("{}_{}", space.substr(inner + 2), property);
  for (char& letter : entry) letter = static_cast<char>(std::tolower(letter));
  return entry;
}

void RequireUniqueKeys(const item::ItemRandomCfg& row) {
  RequireUnique(row.WeightDict, &RewardWeight::Type, "in WeightDict, the quality");
}

void RequireUniqueKeys(const Plot::PlotBigLockCfg& row) {
  RequireUnique(row.PlotBigDiffLockData, &Plot::PlotBigDiffLockData::DiffSet, "DiffSet");
}

void RequireUniqueKeys(const Partners::PartnerRelicCfg& row) {
  RequireUnique(row.RelicStageData, &Partners::RelicStageData::Stage, "Stage");
  for (const auto& stage : row.RelicStageData)
    RequireUnique(stage.RelicLevelData, &Partners::RelicLevelData::Level, "Level");
}

}  // namespace cfg

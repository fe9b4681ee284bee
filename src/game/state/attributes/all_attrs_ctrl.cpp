/*
 * Keeps each attribute as a sum of tagged contributions and reads it back as it is, raised by a
 * percentage companion, or applied to a bonus. A change first touches the `sources` of one
 * AttrCtrl; a recomputation then turns them into `value` and runs the listeners. Reads use the
 * stored `value`, so a change made without `recompute` does not count until a later recomputation.
 */
#include "game/state/attributes/all_attrs_ctrl.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"

namespace Game {
namespace {

using cfg::Role::AttrCfg;

// The values of AttrCfg::ActOnSystemsStatus.
constexpr int kActsFlat = 1;
constexpr int kActsInPercent = 2;

void Recompute(AttrCtrl& attr) {
  attr.Sum();
  attr.onValueChanged.Invoke();
}

}  // namespace

void AllAttrsCtrl::Init(std::span<const AttrCfg> rows) {
  if (!attrs_.empty()) return;
  for (const AttrCfg& row : rows) attrs_.try_emplace(row.Key, AttrCtrl{.cfg = &row});
}

void AllAttrsCtrl::InitWithTypes(std::span<const AttrType> types) {
  if (!attrs_.empty()) return;
  for (const AttrCfg& row : ConfigManager::Tables().Attr) {
    if (std::ranges::count(types, row.Key) > 0) attrs_.try_emplace(row.Key, AttrCtrl{.cfg = &row});
  }
}

void AllAttrsCtrl::AddValue(AttrType type, int value, const std::string& tag, bool recompute) {
  AttrCtrl* attr = attrs_.TryGet(type);
  if (!attr) return;
  const auto [source, isNew] = attr->sources.try_emplace(tag, value);
  // Only an existing source is held at 0: 5 reduced by 8 gives max(0, -3) = 0, while a first
  // reduction by 8 is stored as -8.
  if (!isNew) source->second = std::max(0, SaturatingAdd(source->second, value));
  if (recompute) Recompute(*attr);
}

void AllAttrsCtrl::ReduceValue(AttrType type, int value, const std::string& tag, bool recompute) {
  // A plain minus would overflow for the lowest int.
  AddValue(type, SaturatingSub(0, value), tag, recompute);
}

void AllAttrsCtrl::SetValue(AttrType type, int value, const std::string& tag, bool recompute) {
  AttrCtrl* attr = attrs_.TryGet(type);
  if (!attr) return;
  // This skips the recomputation too, so a value left pending by an earlier call without
  // `recompute` stays pending.
  if (const int* current = attr->sources.TryGet(tag); current && *current == value) return;
  attr->sources[tag] = value;
  if (recompute) Recompute(*attr);
}

void AllAttrsCtrl::AddValueByList(Bonuses list, const std::string& tag, bool recompute) {
  for (const auto& [type, value] : list) AddValue(type, value, tag, recompute);
}

void AllAttrsCtrl::ReduceValueByList(Bonuses list, const std::string& tag, bool recompute) {
  for (const auto& [type, value] : list) ReduceValue(type, value, tag, recompute);
}

void AllAttrsCtrl::SetValueByList(Bonuses list, const std::string& tag, bool recompute) {
  for (const auto& [type, value] : list) SetValue(type, value, tag, recompute);
}

void AllAttrsCtrl::ResetValue(const std::string& tag, bool recompute) {
  for (auto& [type, attr] : attrs_) {
    if (int* contribution = attr.sources.TryGet(tag)) *contribution = 0;
  }
  if (recompute) RecomputeAll();
}

void AllAttrsCtrl::ReplaceValues(Bonuses list, const std::string& tag) {
  // Clears first, because the list may lack types that the source used to raise: A 5 and B 3,
  // replaced by A 7, end as A 7 and B 0.
  ResetValue(tag, false);
  SetValueByList(list, tag, false);
  RecomputeAll();
}

void AllAttrsCtrl::Reset() {
  // Only the row survives, so listeners must be registered again, and none is told of the fall to
  // 0.
  for (auto& [type, attr] : attrs_) attr = {.cfg = attr.cfg};
}

const AttrCfg* AllAttrsCtrl::GetAttrCfg(AttrType type) const {
  const AttrCtrl* attr = GetAttrCtrl(type);
  return attr ? attr->cfg : nullptr;
}

std::string AllAttrsCtrl::GetAttrName(AttrType type) const {
  const AttrCfg* row = GetAttrCfg(type);
  return row ? row->Name : std::string();
}

int AllAttrsCtrl::GetValue(AttrType type) const {
  const AttrCtrl* attr = GetAttrCtrl(type);
  return attr ? attr->value : 0;
}

int AllAttrsCtrl::GetFinalAttrValue(AttrType type) const {
  const AttrCtrl* attr = GetAttrCtrl(type);
  if (!attr) return 0;
  if (attr->cfg->BitKey == AttrType::NU) return attr->value;
  // The companion counts with its capped sum, not its own final value, and adds nothing if the
  // store does not hold it. With 45 and a companion of 10, 1.1 * 45 = 49.5 gives 50.
  return CeilToInt((static_cast<float>(GetValue(attr->cfg->BitKey)) / 100 + 1) * static_cast<float>(attr->value));
}

bool AllAttrsCtrl::CheckValueByList(Bonuses list) const {
  return std::ranges::all_of(list, [this](const auto& least) { return GetFinalAttrValue(least.Type) >= least.Value; });
}

std::optional<int> AllAttrsCtrl::ScaleBonus(cfg::Role::AddAttr bonus) const {
  // The row comes from the table, so the store needs to hold only the attribute that scales. For a
  // bonus of 50 and a scale of 25, flat gives 75, and per cent gives 62.5, cut to 62.
  const AttrCfg* row = ConfigManager::Tables().Attr.FindBy(&AttrCfg::Key, bonus.Type);
  const int scale = row ? GetValue(row->ActOnSystemsKey) : 0;
  // Also covers a missing row, which the lines below would otherwise dereference.
  if (scale == 0) return bonus.Value;
  if (row->ActOnSystemsStatus == kActsFlat) return SaturatingAdd(bonus.Value, scale);
  if (row->ActOnSystemsStatus != kActsInPercent) return std::nullopt;
  const auto value = static_cast<float>(bonus.Value);
  return TruncateToInt(static_cast<float>(scale) * value / 100 + value);
}

void AllAttrsCtrl::RegisterOnValueChanged(AttrType type, const Action<>& listener) {
  // The final value depends on both, so both must report. RecomputeAll therefore runs such a
  // listener twice.
  for (AttrCtrl* attr : WithCompanion(type)) attr->onValueChanged.Add(listener);
}

void AllAttrsCtrl::UnRegisterOnValueChanged(AttrType type, const Action<>& listener) {
  for (AttrCtrl* attr : WithCompanion(type)) attr->onValueChanged.Remove(listener);
}

AttrsSaveData AllAttrsCtrl::ToSaveData() const {
  AttrsSaveData saved;
  for (const auto& [type, attr] : attrs_) {
    saved.AllRoleAttrsKey.push_back(type);
    saved.AllRoleAttrsDetail.push_back(attr.sources);
  }
  return saved;
}

void AllAttrsCtrl::UseSaveData(const AttrsSaveData& saved) {
  const size_t count = std::min(saved.AllRoleAttrsKey.size(), saved.AllRoleAttrsDetail.size());
  for (size_t i = 0; i < count; ++i) {
    // Replaces the sources whole. Types that the store does not hold are skipped, and attributes
    // absent from the data keep what they have.
    if (AttrCtrl* attr = attrs_.TryGet(saved.AllRoleAttrsKey[i])) attr->sources = saved.AllRoleAttrsDetail[i];
  }
  RecomputeAll();
}

std::vector<AttrCtrl*> AllAttrsCtrl::WithCompanion(AttrType type) {
  AttrCtrl* attr = attrs_.TryGet(type);
  if (!attr) return {};
  AttrCtrl* companion = attr->cfg->BitKey == AttrType::NU ? nullptr : attrs_.TryGet(attr->cfg->BitKey);
  return companion ? std::vector{attr, companion} : std::vector{attr};
}

// All sums come first, so that no listener sees a store that is half done.
void AllAttrsCtrl::RecomputeAll() {
  for (auto& [type, attr] : attrs_) attr.Sum();
  for (auto& [type, attr] : attrs_) attr.onValueChanged.Invoke();
}

}  // namespace Game

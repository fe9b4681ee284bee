// A store of attributes. Every bonus is kept under the tag of its source, so that a feature can take back its own.
// A type that the store does not hold is ignored, and reads as 0.
#pragma once

#include <optional>
#include <span>

#include "game/state/attributes/attr_ctrl.h"
#include "game/state/life/stored_tables.h"

namespace Game {

// Two parallel lists: the attribute types, and their contributions by source.
struct AttrsSaveData {
  std::vector<AttrType> AllRoleAttrsKey;
  std::vector<OrderedMap<std::string, int>> AllRoleAttrsDetail;

  MORVATH_FIELDS(AllRoleAttrsKey, AllRoleAttrsDetail)
  static constexpr auto kRows = DeclareRows("AllRoleAttrsDetail", Names("AllRoleAttrsKey", kAttributes));
};

class AllAttrsCtrl {
 public:
  using Bonuses = std::span<const cfg::Role::AddAttr>;

  // Only the first call of either counts. The rows must outlive the store.
  void Init(std::span<const cfg::Role::AttrCfg> rows);
  // With those rows of the attribute table whose Key is in the list.
  void InitWithTypes(std::span<const AttrType> types);

  // A new source starts at `value`; an existing one never falls below 0. Without `recompute` the attribute's value
  // stays as it is until its next recomputation, and no listener runs.
  void AddValue(AttrType type, int value, const std::string& tag, bool recompute = true);
  void ReduceValue(AttrType type, int value, const std::string& tag, bool recompute = true);
  // Does nothing when the source contributes exactly that already.
  void SetValue(AttrType type, int value, const std::string& tag, bool recompute = true);
  void AddValueByList(Bonuses list, const std::string& tag, bool recompute = true);
  void ReduceValueByList(Bonuses list, const std::string& tag, bool recompute = true);
  void SetValueByList(Bonuses list, const std::string& tag, bool recompute = true);
  // Sets one source to 0 in every attribute.
  void ResetValue(const std::string& tag, bool recompute = true);
  // Makes the list all that the source contributes. Listeners see only the outcome.
  void ReplaceValues(Bonuses list, const std::string& tag);
  // Drops all contributions, and all listeners too.
  void Reset();

  const AttrCtrl* GetAttrCtrl(AttrType type) const { return attrs_.TryGet(type); }
  const cfg::Role::AttrCfg* GetAttrCfg(AttrType type) const;
  std::string GetAttrName(AttrType type) const;
  // The capped sum.
  int GetValue(AttrType type) const;
  // The sum raised by the attribute's percentage companion, rounded up.
  int GetFinalAttrValue(AttrType type) const;
  // Whether every final value is at least the listed one.
  bool CheckValueByList(Bonuses list) const;

  // A holding's bonus as changed by the attribute of this store that its row names in ActOnSystemsKey. Nothing when
  // the bonus is to be left out.
  std::optional<int> ScaleBonus(cfg::Role::AddAttr bonus) const;

  // A listener runs at every recomputation of the attribute or its percentage companion, changed or not.
  void RegisterOnValueChanged(AttrType type, const Action<>& listener);
  void UnRegisterOnValueChanged(AttrType type, const Action<>& listener);

  AttrsSaveData ToSaveData() const;
  void UseSaveData(const AttrsSaveData& saved);

 private:
  std::vector<AttrCtrl*> WithCompanion(AttrType type);
  void RecomputeAll();

  OrderedMap<AttrType, AttrCtrl> attrs_;
};

}  // namespace Game

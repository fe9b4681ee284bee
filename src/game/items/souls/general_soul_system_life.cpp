// The souls of a life: their stars, talents and fetters, and the attributes that they give.
#include <set>

#include "config/config_manager.h"
#include "config/kind_needed.h"
#include "engine/format/arithmetic.h"
#include "game/companions/talents/talent_ctrl.h"
#include "game/items/fetters/fetter_system.h"
#include "game/items/kinds/sale.h"
#include "game/items/souls/general_soul_system.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

constexpr char kLifeTag[] = "SoulBaseAttr";

float StarFactor(int star) {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  // The first entry belongs to star 1, so star 3 reads factors[2], which is AttrStar3.
  const std::array factors{1.0F, MORVATH_TAKE_AS(Factor, constants, AttrStar2),
                           MORVATH_TAKE_AS(Factor, constants, AttrStar3), MORVATH_TAKE_AS(Factor, constants, AttrStar4),
                           MORVATH_TAKE_AS(Factor, constants, AttrStar5)};
  // A star outside the list, such as the 0 of a soul that the life does not own, leaves the
  // attributes unscaled.
  return star >= 1 && star <= std::ssize(factors) ? factors[star - 1] : 1;
}

}  // namespace

void GeneralSoulSystem::initEachGame(int selectedId) {
  // Resets only the choice and the gift count. The life's souls and their bonuses are cleared by
  // the model's ClearLifeSouls.
  curSelectId = selectedId;
  model_->WatchADNum = 0;
}

void GeneralSoulSystem::AddSoulItem(int id) {
  const SoulBaseCfg* soul = getSoulBaseCfg(id);
  if (!soul) return;
  // The star has to rise before RefreshBaseAttr, which reads the star factors. An unknown id has
  // returned by now, so it never enters the dictionary.
  UpStarLevel(id);
  GetSystem<FetterSystem>().AddFetter(soul->FettersID, id);
  RefreshBaseAttr();
  model_->SaveData();
}

void GeneralSoulSystem::UpStarLevel(int id) {
  // A soul that the life lacks gets an entry that starts at 0, so its first copy makes star 1.
  const int star = ++model_->CharacterSoulsDict[id];
  for (const SoulTalentCfg* talent : getSoulTalentCfgListByID(id, model_->getSoulLevel(id))) {
    // Grants only the talents of exactly this star; those of the lower stars came with the earlier
    // copies.
    if (talent->Star == star) CurrentLife().AddTalent(talent->TalentID);
  }
}

void GeneralSoulSystem::RemoveSoulItem(int id, bool isSell) {
  if (model_->IsHasSoulById(id)) {
    // Read before the entry is erased, as both the talents and the price depend on it.
    const int star = model_->getSoulStarById(id);
    for (const SoulTalentCfg* talent : getSoulTalentCfgListByID(id, model_->getSoulLevel(id))) {
      // Takes back the talents of every star up to the present one, since each star added its own.
      if (talent->Star <= star) CurrentLife().RemoveTalent(talent->TalentID);
    }
    if (isSell) SellSoulStone(id, star);
    model_->CharacterSoulsDict.erase(id);
  }
  if (const SoulBaseCfg* soul = getSoulBaseCfg(id)) GetSystem<FetterSystem>().RemoveFetter(soul->FettersID, id);
  // Has to follow the erase, or the sums would still contain the soul.
  RefreshBaseAttr();
  model_->SaveData();
}

void GeneralSoulSystem::SellSoulStone(int id, int star) const {
  const SoulBaseCfg* soul = getSoulBaseCfg(id);
  if (soul) PayForSale(*soul->ItemID_Ref, "法宝", SellPrice(*soul, star));
}

int GeneralSoulSystem::SellPrice(const SoulBaseCfg& soul, int star) {
  // Star 1 reads the first price, star 2 the second.
  return star >= 1 && star <= std::ssize(soul.SellPriceList) ? soul.SellPriceList[star - 1] : 0;
}

AttrMap GeneralSoulSystem::getSoulInsideAttrs(int id) const {
  const float factor = StarFactor(model_->getSoulStarById(id));
  AttrMap attrs;
  // Each attribute is rounded up on its own: 15 at a factor of 1.5 is 22.5 and becomes 23.
  for (const auto& [type, value] : getSoulCurBaseAttrs(id)) attrs[type] = CeilToInt(factor * static_cast<float>(value));
  return attrs;
}

AttrMap GeneralSoulSystem::getAllBaseAttr() const {
  AttrMap sums;
  for (const auto& [id, star] : model_->CharacterSoulsDict) {
    // The addition saturates, so huge sums stop at the limit and do not wrap around.
    for (const auto& [type, value] : getSoulInsideAttrs(id)) sums[type] = SaturatingAdd(sums.GetOr(type), value);
  }
  return sums;
}

// Unlike the other kinds', each modifier of the souls' store acts only on the first bonus that names it.
void GeneralSoulSystem::RefreshBaseAttr() {
  const AllAttrsCtrl& store = model_->AttrsCtrl;
  // Holds the ActOnSystemsKey values already used in this pass. It starts empty each time, so
  // every refresh applies the modifiers afresh.
  std::set<AttrType> spentModifiers;
  AttrMap scaled;
  for (const auto& [type, value] : getAllBaseAttr()) {
    const cfg::Role::AttrCfg* row = store.GetAttrCfg(type);
    // A type without a row in the store is dropped from the result.
    if (!row) continue;
    const bool isFirst = spentModifiers.insert(row->ActOnSystemsKey).second;
    // If two types share a key, the first in the map's order is scaled and the second passes with
    // its plain value. A bonus that ScaleBonus gives no result for is left out.
    if (const std::optional<int> result = isFirst ? store.ScaleBonus({type, value}) : value) scaled[type] = *result;
  }
  // A talent that switched halfway through would refresh again, and the rest would overwrite its result.
  StaticHelper::talentCtrl().ChangeAttrs(
      [&] { ReplaceLifeBonuses(model_->tempBaseAttrsDict, std::move(scaled), kLifeTag); });
}

void GeneralSoulSystem::ShiftSoulBonuses(AllAttrsCtrl::Bonuses bonuses, const std::string& tag, bool isAdd) {
  ShiftBonuses(model_->AttrsCtrl, bonuses, tag, isAdd);
  // The store scales the souls' attributes, so a shift changes what they give even though no soul
  // was added or removed. Equipping or unequipping an item of another kind arrives here through
  // ItemKindSystem::OnSlotChanged.
  RefreshBaseAttr();
}

}  // namespace Game

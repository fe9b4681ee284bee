/*
 * Checks the souls, their pieces, their upgrade levels and the talents they give. Each soul is
 * checked alone first, then come the rules that need the whole table: unique pieces, enough souls
 * of each quality, an unbroken run of levels, and one source for each talent.
 */
#include "config/pack/rules/rules.h"

namespace cfg::pack {
namespace {

using GeneralSoul::SoulBaseCfg;
constexpr std::size_t kStars = 5;

void CheckSoul(Validator& v, const SoulBaseCfg& soul) {
  v.Require(soul.BuyPriceList.size() == kStars, soul, "BuyPriceList", "needs {} prices", kStars);
  v.Require(soul.SellPriceList.size() == kStars, soul, "SellPriceList", "needs {} prices", kStars);
  // Names returns null when the piece has no item, and the rules about the piece are then skipped.
  if (const auto* piece = v.Names(soul, "PieceID", soul.PieceID, v.tables.Item)) {
    v.Require(piece->ExChange.Num == 1 && piece->ExChangeRadio > 0, *piece, "ExChange",
              "a soul's piece must convert into exactly one fragment");
    v.Require(piece->MaxNum == 0, *piece, "MaxNum", "must be 0 for a soul's piece, or a conversion loses fragments");
    if (soul.ItemID_Ref) {
      v.Require(soul.ItemID_Ref->ExChange == piece->ExChange, *soul.ItemID_Ref, "ExChange",
                "must equal that of the soul's piece");
    }
  }
  std::set<Role::AttrType> seen;
  for (const auto& effect : soul.BaseEffect) {
    // insert reports false in `second` when the attribute is already in the set.
    v.Require(seen.insert(effect.Type).second, soul, "BaseEffect", "names an attribute twice");
  }
}

void CheckQualities(Validator& v) {
  constexpr int kOfferedAtBirth = 4;
  for (const auto quality : {TypeQuality::B, TypeQuality::A, TypeQuality::S, TypeQuality::SS}) {
    const auto count = std::ranges::count_if(
        v.tables.SoulBase, [&](const auto& soul) { return soul.ItemID_Ref && soul.ItemID_Ref->Quality == quality; });
    v.Require(count >= (quality == TypeQuality::S ? kOfferedAtBirth : 1), v.tables.SoulBase, "",
              "needs a soul of every quality, and {} of quality S", kOfferedAtBirth);
  }
}

void CheckLevels(Validator& v) {
  int level = 0;
  for (const auto& row : v.tables.SoulUpLevel) {
    v.Require(row.Level == ++level, row, "Level", "levels must count up from 1");
    v.Require(row.NeedSoul > 0, row, "NeedSoul", "must be above 0");
  }
  // The constant is pinned here and tied to the table below: a top level of 20 needs exactly 19
  // rows, as the last row raises level 19 to 20. Changing the top means changing this number,
  // MaxSoulLevel and the rows together.
  constexpr int kTopLevel = 20;
  v.Require(v.constants.MaxSoulLevel == kTopLevel, v.constants, "MaxSoulLevel", "must be {}, as the screens assume",
            kTopLevel);
  v.Require(level + 1 == v.constants.MaxSoulLevel, v.tables.SoulUpLevel, "", "must end just below MaxSoulLevel");
}

void CheckSoulTalent(Validator& v, const GeneralSoul::SoulTalentCfg& row) {
  constexpr int kBracket = 5;
  v.Require(row.Star >= 1 && row.Star <= int{kStars}, row, "Star", "must be from 1 to {}", kStars);
  // Allows 1, 5, 10, 15 and so on. The test for a positive level is needed because 0 is also a
  // multiple of 5.
  v.Require(row.Level == 1 || (row.Level > 0 && row.Level % kBracket == 0), row, "Level",
            "must be 1 or a multiple of {}", kBracket);
}

// A life holds a talent only once, so a soul that leaves would take a shared one from its other source too.
void CheckTalentSources(Validator& v) {
  std::map<int, int> sources;  // by talent its soul, or 0
  for (const auto& character : v.tables.Character) {
    // Birth talents must be entered before the souls' own, with owner 0. If talent 7 is given at
    // birth and by soul 3, the loop below finds owner 0, not 3, and reports it.
    for (const int id : character.ListTalent) sources.try_emplace(id);
  }
  for (const auto& row : v.tables.SoulTalent) {
    // try_emplace keeps the first owner, so a soul may list the same talent in several rows, but a
    // second soul may not.
    const int owner = sources.try_emplace(row.TalentID, row.SoulID).first->second;
    v.Require(owner == row.SoulID, row, "TalentID", "is also given by another soul, or at birth");
  }
}

}  // namespace

void CheckSouls(Validator& v) {
  for (const auto& soul : v.tables.SoulBase) CheckSoul(v, soul);
  v.Unique(v.tables.SoulBase, "PieceID", &SoulBaseCfg::PieceID);
  CheckQualities(v);
  CheckLevels(v);
  for (const auto& row : v.tables.SoulTalent) CheckSoulTalent(v, row);
  CheckTalentSources(v);
}

}  // namespace cfg::pack

/*
 * Checks the soul tables. CheckSouls first takes the souls row by row, then looks at SoulBase as a
 * whole for shared pieces and missing qualities, and finally goes through the levels and talents.
 */
#include "pack/rules/rules.h"

namespace cfg::pack {
namespace {

using GeneralSoul::SoulBaseCfg;
// Sets the length of both price lists and the highest Star a soul talent may have.
constexpr std::size_t kStars = 5;

void CheckSoul(Validator& v, const SoulBaseCfg& soul) {
  v.Require(soul.BuyPriceList.size() == kStars, soul, "BuyPriceList", "needs {} prices", kStars);
  v.Require(soul.SellPriceList.size() == kStars, soul, "SellPriceList", "needs {} prices", kStars);
  // An unknown piece is reported by Names and skips the check inside. A bad conversion is reported
  // on the item's row, not the soul's.
  if (const auto* piece = v.Names(soul, "PieceID", soul.PieceID, v.tables.Item)) {
    v.Require(piece->ExChange.Num == 1 && piece->ExChangeRadio > 0, *piece, "ExChange",
              "a soul's piece must convert into exactly one fragment");
  }
  std::set<Role::AttrType> seen;
  for (const auto& effect : soul.BaseEffect) {
    v.Require(seen.insert(effect.Type).second, soul, "BaseEffect", "names an attribute twice");
  }
}

void CheckQualities(Validator& v) {
  constexpr int kOfferedAtBirth = 4;
  for (const auto quality : {TypeQuality::B, TypeQuality::A, TypeQuality::S, TypeQuality::SS}) {
    // A soul whose item reference is null counts towards no quality.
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
  // By now `level` is the number of rows, so a MaxSoulLevel of 100 needs 99 rows.
  v.Require(level + 1 == v.constants.MaxSoulLevel, v.tables.SoulUpLevel, "", "must end just below MaxSoulLevel");
}

void CheckSoulTalent(Validator& v, const GeneralSoul::SoulTalentCfg& row) {
  constexpr int kBracket = 5;
  v.Names(row, "SoulID", row.SoulID, v.tables.SoulBase);
  v.Names(row, "TalentID", row.TalentID, v.tables.Talent);
  v.Require(row.Star >= 1 && row.Star <= int{kStars}, row, "Star", "must be from 1 to {}", kStars);
  // 1, 5 and 10 pass; 0 and -5 divide evenly too, so the test for a positive level is what rejects
  // them.
  v.Require(row.Level == 1 || (row.Level > 0 && row.Level % kBracket == 0), row, "Level",
            "must be 1 or a multiple of {}", kBracket);
}

}  // namespace

void CheckSouls(Validator& v) {
  for (const auto& soul : v.tables.SoulBase) CheckSoul(v, soul);
  v.Unique(v.tables.SoulBase, "PieceID", &SoulBaseCfg::PieceID);
  CheckQualities(v);
  CheckLevels(v);
  for (const auto& row : v.tables.SoulTalent) CheckSoulTalent(v, row);
}

}  // namespace cfg::pack

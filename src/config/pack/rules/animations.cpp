// The clips and skins that rows name inside animation files. The files themselves are looked for where rows name them.
#include "config/pack/rules/rules.h"

namespace cfg::pack {
namespace {

// The run screen dresses the hero of either character in the skin of his period.
constexpr std::string_view kHeroes[] = {"HeroXian", "HeroMo"};
// What the tribulation screen and the battle panel play their clips on.
constexpr std::string_view kTribulation = "Tribulation";
constexpr std::string_view kHits[] = {"HitEffects", "HeavyHitEffects"};
// A worn talisman glows with the clip named like its icon.
constexpr std::string_view kTalismanAura = "TalismanAura";

}  // namespace

void CheckAnimations(Validator& v) {
  for (const auto& period : v.tables.Period) {
    for (const std::string_view hero : kHeroes) v.Skin(period, "AnimName", hero, period.AnimName);
    v.Clip(period, "RobberyName", kTribulation, period.RobberyName);
  }
  for (const auto& hurt : v.tables.HurtInfo) {
    for (const std::string_view hits : kHits) v.Clip(hurt, "EffName", hits, hurt.EffName);
  }
  for (const auto& talisman : v.tables.ItemFuLu) {
    if (talisman.ItemID_Ref) v.Clip(*talisman.ItemID_Ref, "Icon", kTalismanAura, talisman.ItemID_Ref->Icon);
  }
  for (const auto& stage : v.tables.Immortals)
    v.Clip(stage, "ImmortalAnimation", stage.ImmortalFigureResource, stage.ImmortalAnimation);
}

}  // namespace cfg::pack

/*
 * Works out what a plot's attack does to the character. CurrentBattleRole gathers the ratios and
 * defences, which the caller keeps and passes to ResolveFight; the shield, the talisman and the
 * special ratio are read anew in each fight. Special damage bypasses the shield, and the final
 * ratio is applied once, to the sum of the three kinds.
 */
#include "game/liferun/battle/damage.h"

#include "config/config_manager.h"
#include "config/kind_needed.h"
#include "engine/format/arithmetic.h"
#include "game/items/talismans/fu_lu_model.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

// Has to agree with kReductionCap, the 80 percent at which the character sheet marks a reduction
// as capped.
constexpr float kHighestRatio = 0.8F;

struct Absorbed {
  float physical;
  float magic;
};

int FinalValue(AttrType type) {
  return CurrentLife().AllAttrsCtrl.GetFinalAttrValue(type);
}

float RatioOf(int percent) {
  return static_cast<float>(percent) / 100;
}

float CappedRatio(AttrType type) {
  return std::min(RatioOf(FinalValue(type)), kHighestRatio);
}

// A ratio above 1 lets nothing through instead of making the damage negative. A negative ratio
// adds damage: -0.2 turns 100 into 120.
float AfterRatio(float damage, float ratio) {
  return damage * std::max(0.0F, 1 - ratio);
}

float AfterTalisman(int damage, AttrType type) {
  return AfterRatio(static_cast<float>(std::max(0, damage)), RatioOf(GetModel<FuLuModel>().GetValueByAttrType(type)));
}

// The ratio comes before the defence: 100 at a ratio of 0.25 with a defence of 30 is 75 - 30 = 45.
// A defence greater than the rest gives 0.
int Taken(float damage, float ratio, int defence) {
  return TruncateToInt(std::max(0.0F, AfterRatio(damage, ratio) - static_cast<float>(defence)));
}

// Each kind has half of the shield, and whatever the other leaves of its half.
Absorbed Absorb(float shield, float physical, float magic) {
  const float half = shield / 2;
  if (physical >= half && magic >= half) return {.physical = half, .magic = half};
  // From here on the smaller part is below half the shield, so it is absorbed whole and the
  // greater may use all that remains. A shield of 100 against 80 physical and 30 magic absorbs 70
  // and 30, and 10 physical get through.
  if (physical > magic) return {.physical = std::min(physical, shield - magic), .magic = magic};
  return {.physical = physical, .magic = std::min(magic, shield - physical)};
}

}  // namespace

BattleRoleData CurrentBattleRole() {
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  return {.wuliRadio = CappedRatio(AttrType::WuliI),
          .wuliWKDefence = SaturatingMul(FinalValue(AttrType::WK), MORVATH_TAKE_AS(Factor, constants, ParamBattleWK)),
          .fashuRadio = CappedRatio(AttrType::FaShuI),
          .fashuFKDefence = SaturatingMul(FinalValue(AttrType::FK), MORVATH_TAKE_AS(Factor, constants, ParamBattleFK)),
          .finalRadio = CappedRatio(AttrType::FinI),
          .xwDefence = SaturatingMul(FinalValue(AttrType::XW), MORVATH_TAKE_AS(Factor, constants, ParamBattleXW)),
          .tzDefence = SaturatingMul(FinalValue(AttrType::TZ), MORVATH_TAKE_AS(Factor, constants, ParamBattleFail))};
}

FightOutcome ResolveFight(const cfg::Plot::Hurt& attack, const BattleRoleData& role) {
  const auto shield = static_cast<float>(std::max(0, FinalValue(AttrType::HD)));
  const float physical = AfterTalisman(attack.WuLi, AttrType::WuliI);
  const float magic = AfterTalisman(attack.JiMou, AttrType::FaShuI);
  const Absorbed absorbed = Absorb(shield, physical, magic);

  BattleData fight{.wuliEnemyHurt = attack.WuLi,
                   .fashuEnemyHurt = attack.JiMou,
                   .teshuEnemyHurt = attack.Value,
                   .realwuliHDDerate = TruncateToInt(absorbed.physical),
                   .realfashuHDDerate = TruncateToInt(absorbed.magic)};
  if (attack.WuLi > 0) fight.realWuliHurt = Taken(physical - absorbed.physical, role.wuliRadio, role.wuliWKDefence);
  if (attack.JiMou > 0) fight.realFashuHurt = Taken(magic - absorbed.magic, role.fashuRadio, role.fashuFKDefence);
  if (attack.Value > 0) {
    fight.teshuType = attack.Type;
    // Unlike the ratios in role, this one is not capped: at 100 percent or more no special damage
    // is taken.
    fight.teshuRadio = RatioOf(FinalValue(attack.Type));
    fight.realTeshuHurt = Taken(AfterTalisman(attack.Value, attack.Type), fight.teshuRadio, role.xwDefence);
  }
  // Summed in 64 bits, since three int figures together could overflow an int.
  const std::int64_t sum = std::int64_t{fight.realWuliHurt} + fight.realFashuHurt + fight.realTeshuHurt;
  fight.realFinalHurt = Taken(static_cast<float>(sum), role.finalRadio, 0);
  return {.data = fight, .shieldLeft = std::max(0.0F, shield - absorbed.physical - absorbed.magic)};
}

// A part must be strictly greater than the others to count, and ties fall to Wuli, even one
// between magic and special damage without any physical. So does a special type that has no row in
// HurtInfo.
cfg::HurtType HurtTypeOf(const cfg::Plot::Hurt& attack) {
  if (attack.JiMou > std::max({0, attack.WuLi, attack.Value})) return cfg::HurtType::Fashu;
  if (attack.Value <= std::max({0, attack.WuLi, attack.JiMou})) return cfg::HurtType::Wuli;
  const cfg::HurtCfg* element = ConfigManager::Tables().HurtInfo.FindBy(&cfg::HurtCfg::BindAttrKey, attack.Type);
  return element ? element->Type : cfg::HurtType::Wuli;
}

}  // namespace Game

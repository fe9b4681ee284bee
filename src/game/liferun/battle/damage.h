// How much of an attack gets through the talisman, the shield, the ratios and the defences, in that order.
#pragma once

#include "config/core/period.h"
#include "config/core/plot.h"
#include "game/liferun/battle/battle_data.h"

namespace Game {

struct FightOutcome {
  BattleData data;  // its special type and ratio are set only by special damage
  float shieldLeft = 0;
};

BattleRoleData CurrentBattleRole();

// Every fight begins with the full shield.
FightOutcome ResolveFight(const cfg::Plot::Hurt& attack, const BattleRoleData& role);

// The effect that stands for the attack's greatest part.
cfg::HurtType HurtTypeOf(const cfg::Plot::Hurt& attack);

}  // namespace Game

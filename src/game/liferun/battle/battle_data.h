// The figures of a battle: what the character defends with, and what a fight did.
#pragma once

#include "config/core/role.h"
#include "game/namespace.h"
#include "game/state/life/stored_tables.h"

namespace Game {

// A ratio is the share of the damage that is taken off; a defence is then subtracted from the rest.
struct BattleRoleData {
  float wuliRadio = 0;
  int wuliWKDefence = 0;
  float fashuRadio = 0;
  int fashuFKDefence = 0;
  float finalRadio = 0;
  int xwDefence = 0;  // against special damage
  int tzDefence = 0;  // the most damage that is still a win
};

// One fight, or the sum of a battle's fights. Wuli is physical damage, Fashu magic and Teshu special.
struct BattleData {
  int wuliEnemyHurt = 0;
  int fashuEnemyHurt = 0;
  int teshuEnemyHurt = 0;
  cfg::Role::AttrType teshuType{};
  float teshuRadio = 0;
  // The damage taken.
  int realWuliHurt = 0;
  int realFashuHurt = 0;
  int realTeshuHurt = 0;
  int realFinalHurt = 0;
  // What the shield absorbed.
  int realwuliHDDerate = 0;
  int realfashuHDDerate = 0;

  MORVATH_FIELDS(wuliEnemyHurt, fashuEnemyHurt, teshuEnemyHurt, teshuType, teshuRadio, realWuliHurt, realFashuHurt,
                 realTeshuHurt, realFinalHurt, realwuliHDDerate, realfashuHDDerate)
  // A fight without special damage has no type for it.
  static constexpr auto kRows = DeclareRows(
      "wuliEnemyHurt fashuEnemyHurt teshuEnemyHurt teshuRadio realWuliHurt realFashuHurt realTeshuHurt realFinalHurt "
      "realwuliHDDerate realfashuHDDerate",
      Names("teshuType", kAttributes).OrNone(0));
};

enum class BattleResult { Lose, Win, Dead };

}  // namespace Game

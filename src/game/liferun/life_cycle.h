// The ways in which a life is taken up again and ends.
#pragma once

#include "game/state/life/finish_reward.h"

namespace Game {

// Makes the story, the period and the battle part of the snapshot. After the models, whose shares they read.
void RegisterLifeRunStorage();

// What the account adds to the goods of a life in that mode and difficulty.
GoodsSource GoodsSourceOf(PLOTTYPE plotType, int difficulty, int bigPlotId = 0);

namespace StaticHelper {

// Loads the stored life and opens the run screen on it.
void ContinueGame();

// Each ends the life and opens its settlement, unless it has ended already. `isLifeOver` is a death of old age.
void DeadAction(bool isLifeOver);
void SuccAction();
// For a life whose story goes round for good, or whose year goes on far too long (`isTooLong`): it fails, says why,
// and gives back the stamina its start took.
void LockedAction(bool isTooLong = false);

}  // namespace StaticHelper
}  // namespace Game

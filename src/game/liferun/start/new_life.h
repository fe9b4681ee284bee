// The two steps that make a new life out of the account: emptying what the last one held, and endowing the newborn.
#pragma once

#include "game/liferun/start/starting_points.h"

namespace Game {

void ResetHoldingsForNewLife();
// Forgets the half-made life and returns to the home screen. Nothing has been charged or counted yet.
void AbandonNewLife();
// Once for each life, before the run screen opens.
void EndowNewLife(const StartingPoints& points, int soulId);
// Once for each life, as its run screen opens: what its mode costs (stamina) and counts (tasks). The entries and the
// start screens only test the stamina, so that leaving a life before it begins costs and counts nothing.
void ChargeNewLife();

}  // namespace Game

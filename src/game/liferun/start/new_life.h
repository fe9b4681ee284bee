// The two steps that make a new life out of the account: emptying what the last one held, and endowing the newborn.
#pragma once

#include "game/liferun/start/starting_points.h"

namespace Game {

void ResetHoldingsForNewLife();
// Forgets the half-made life and returns to the home screen. Nothing has been charged yet.
void AbandonNewLife();
// Once for each life, before the run screen opens.
void EndowNewLife(const StartingPoints& points, int soulId);

}  // namespace Game

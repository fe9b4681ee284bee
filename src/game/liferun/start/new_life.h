// The steps that make a new life out of the account: emptying what the last one held, endowing the newborn, and
// charging it once it begins.
#pragma once

#include "game/liferun/start/starting_points.h"

namespace Game {

void ResetHoldingsForNewLife();
// Forgets the half-made life and returns to the screen it was entered from: the home screen, or the big plots', the
// mystery's or the chapters' own screen over it. Nothing has been charged or counted yet.
void AbandonNewLife();
// Once for each life, before the run screen opens.
void EndowNewLife(const StartingPoints& points, int soulId);
// Once for each life, as its run screen opens: what its mode costs (stamina) and counts (tasks), and the voucher that
// its start screens were promised. The entries and the start screens only test what they need, so that leaving a life,
// or losing it to a kill, before it begins costs and counts nothing.
void ChargeNewLife();
// The stamina that ChargeNewLife takes for a life of the mode and difficulty chosen.
int StaminaCostOfLife();
// The start screens sold something of the life for a voucher (PromiseVoucher): the life spends one as it begins.
void OweVoucherForNewLife();
bool IsVoucherOwedByNewLife();

// The souls offered to the next life. A new offer is bought on the attribute screen, so the one drawn stays while the
// start screens are left and entered again, and across a quit or a kill, until a life takes one (ChargeNewLife). Unlike
// the rest of the start it is saved, in the frame it is drawn. Empty when there is none, or it names an unknown soul.
std::vector<int> KeptSoulOffer();
void KeepSoulOffer(std::vector<int> souls);

}  // namespace Game

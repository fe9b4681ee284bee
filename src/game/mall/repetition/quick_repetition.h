// Collecting the rewards of a passed difficulty again without living it.
#pragma once

#include "game/liferun/start/run_start.h"
#include "ui/core/views.h"

namespace Game {

class QuickRepetitionView;
struct QuickRepetitionViewParam : UIViewParam {
  ItemDiffData Data;
};

void RegisterQuickRepetitionView();

namespace QuickRepetition {

int LeftToday();
// As many as both the day's allowance and the stamina cover.
int Affordable();
// Charges for `times` lives, or as many as are affordable, and pays their goods through the gains dialog.
void Repeat(const ItemDiffData& difficulty, int times);
// Repeats `times` lives for as many skip-ad cards. False, and nothing is spent, when fewer are affordable now or fewer
// cards are held.
bool RepeatForSkipAdCards(const ItemDiffData& difficulty, int times);

}  // namespace QuickRepetition
}  // namespace Game

// The damage of a multi-battle so far, a line for each fight. A tap on one opens that fight's figures.
#pragma once

#include "game/liferun/battle/battle_data.h"
#include "ui/screen.h"

namespace Game {

class ItemHurtInfo : public Component {
 public:
  void RestoreInfo(const BattleData& data);
  // Slides in.
  void ShowInfo(const BattleData& data);

  Handle<Button> btn;
  Handle<Text> txtInfo;
  MORVATH_COMPONENT(Component, btn, txtInfo)
};

class MainHurtInfoCtrl : public CellGroup {
 public:
  // A fight beyond the last place gets no line.
  void ShowHurt(const BattleData& data, bool restore);
  void RecycleHurt() { SetCount(0); }

  int places = 0;
  MORVATH_COMPONENT(CellGroup, places)
};

}  // namespace Game

// The screen that a life is played on and its popups, with what each is opened with.
#pragma once

#include <string>
#include <vector>

#include "config/core/plot.h"
#include "engine/core/ordered_map.h"
#include "game/liferun/battle/battle_data.h"
#include "ui/core/ui_view.h"

namespace Game {

class MainView;
struct MainViewParam : UIViewParam {
  bool IsCache = false;  // the life is continued from its snapshot
};

// A choice of the story: the row `plotDefine`, or else the row `idPlotCurr` of the active table.
class SelectEventView;
struct SelectEventViewParam : UIViewParam {
  int idPlotCurr = 0;
  const cfg::Plot::PlotDefine* plotDefine = nullptr;
  // The options to offer in place of the row's own.
  std::vector<int> ListEvent;
  std::vector<std::string> ListEventContent;
};

class BuyItemView;
struct BuyItemViewParam : UIViewParam {
  static constexpr const char* kSoul = "Soul";
  static constexpr const char* kConsumable = "Consumable";

  std::string title;
  std::vector<int> plots;  // where the story goes on after a purchase, and after giving up
  std::string itemType;
};

class ConfirmGiveUpView;
struct ConfirmGiveUpViewParam : UIViewParam {
  int idPlot = 0;
  std::string text;
};

class BattleView;
struct BattleViewParam : UIViewParam {
  int idNext = 0;
  BattleResult result = BattleResult::Lose;
  bool isMulti = false;
  BattleData ultimatelyBattleData;  // the sum of its fights
};

class BattleStepView;
struct BattleStepViewParam : UIViewParam {
  BattleData data;
};

// Asks whether to enter the tribulation.
class RobSureView;
struct RobSureViewParam : UIViewParam {
  Action<> sureAction;
  Action<> cancelAction;
};

// Plays the tribulation that has been passed.
class RobberyEventView;
struct RobberyEventViewParam : UIViewParam {
  std::string animName;
  std::string soundName;
};

// A list of bonuses in percent.
class AttrView;
struct AttrViewParam : UIViewParam {
  std::string Title;
  OrderedMap<cfg::Role::AttrType, int> Dict;
};

class PromotionResultView;
class RoleView;

// A soul goes to the character: it was bought, or taken out of the bag.
struct BuyItemEvent {
  int SoulId = 0;
};

void RegisterRunScreens();

}  // namespace Game

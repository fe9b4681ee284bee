// The chapter mode's screen: stamina, the day's clears, and a card for each published stage.
#pragma once

#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "ui/screen.h"

namespace Game {

class DovOrozOvoStageCard;

struct DovOrozOvoViewController : UIController {
  Handle<Text> CounterText, RequestText;
  Handle<Button> HintButton, TreasureButton, PurchasePowerButton;
  Handle<ProgressBar> PowerBar;
  Handle<CellGroup> Stages;
  Handle<SceneObject> NoStages;
  MORVATH_COMPONENT(UIController, CounterText, RequestText, HintButton, TreasureButton, PurchasePowerButton, PowerBar,
                    Stages, NoStages)
};

class DovOrozOvoView : public View<DovOrozOvoViewController> {
  void OnCreate() override;
  void OnShow() override;
  void OnFocus() override;

  void RefreshPower();
  void RefreshCounter();
  void ShowRequestText();
  void ShowStages();
  void OnNewDay();
  Routine Toggle(Handle<DovOrozOvoStageCard> card);

  DovOrozOvoSystem& system_ = GetSystem<DovOrozOvoSystem>();
  DovOrozOvoModel& model_ = GetModel<DovOrozOvoModel>();
  DateTime shownDay_;
  bool isScaling_ = false;  // one card moves at a time
};

}  // namespace Game

// The screen that a life is played on. It steps the story, and hands what happens to the panel that shows it.
// One screen serves one life: it is destroyed when it closes, and its panels' listeners end with it.
#pragma once

#include "game/liferun/run_screens.h"
#include "game/liferun/screen/auto_play_button.h"
#include "game/liferun/screen/battle_display.h"
#include "game/liferun/screen/equipment_panel.h"
#include "game/liferun/screen/item_fuben_component.h"
#include "game/liferun/screen/plot_list.h"
#include "game/liferun/screen/status_panel.h"

namespace Game {

struct MainViewController : UIController {
  Handle<RunScene> scene;
  Handle<StatusPanel> status;
  Handle<PlotList> plots;
  Handle<EquipmentPanel> equipment;
  Handle<BattleDisplay> battle;
  Handle<DetailBubble> bubble;
  Handle<AutoPlayButton> AutoBtn;
  Handle<ItemFubenComponent> GFFuben, ZFFuben, FLFuben, DJFuben;
  Handle<Button> buttonListPlot, btnPeriod, BagBtn, RebirthBtn, buttonRole, buttonFemaleLead, godButton;
  Handle<Button> PurchaseSkipAdButton, LuPinDouYin;
  Handle<Image> leadIcon;
  Handle<SceneObject> BtnMask, imgLock;
  MORVATH_COMPONENT(UIController, scene, status, plots, equipment, battle, bubble, AutoBtn, GFFuben, ZFFuben, FLFuben,
                    DJFuben, buttonListPlot, btnPeriod, BagBtn, RebirthBtn, buttonRole, buttonFemaleLead, godButton,
                    PurchaseSkipAdButton, LuPinDouYin, leadIcon, BtnMask, imgLock)
};

class MainView : public View<MainViewController, MainViewParam>, public RunStage {
 public:
  // A tap on the story: one step of the life.
  void OnButtonBGMaskClick();

  // The first soul slot that is open and empty, or -1.
  int getSoulEmptyPlace() const;
  // The slot that an item of that ItemCfg::Type would take, or -1. A talisman takes the place of the one worn.
  int GetEmptyPlace(int itemType) const;
  int GetTreasureEmptyPlace() const;
  // Shows a formation or a talisman in that slot.
  void setPropItem(int itemId, int index) { ui->equipment->ShowInSlot(itemId, index); }
  // The immortal takes the look of its stage.
  void ShowPetAnimation() { ui->scene->ShowPetAnimation(); }

  void AddNeedShowInfo(GainNotice notice) override { ui->status->Queue(std::move(notice)); }
  void GetByPlotGains(int itemId) override { ui->equipment->Gain(itemId); }
  void SetMask(bool isActive) override { ui->BtnMask->SetActive(isActive); }
  void OnLeaveFuben() override { ui->scene->SetBG(); }
  void ShowBattleStartEffect(Action<> callBack) override { ui->battle->ShowStart(std::move(callBack)); }
  void ShowBattleHurtEffect(bool isHeavy, bool isMulti, cfg::HurtType hurtType, BattleData battleData,
                            Action<> callBack) override;

 private:
  void OnCreate() override;
  void OnShow() override;
  void Listen();
  void TakeUpLife();
  void OnFrame();
  void PlayOutTheYear();
  void RefreshPlot(const cfg::Plot::PlotDefine* plot);
  void ShowRobEvent();
  void OnBattleEnd();

  // In main_view_buttons.cpp.
  void BindButtons();
  void ShowFemaleLead();
  void SetSkipAdBundleStatus();
  void ToggleRecording();

  bool hasLife_ = false;
  bool isContinued_ = false;  // until the plot it was left at is shown again
  bool isRecording_ = false;
};

}  // namespace Game

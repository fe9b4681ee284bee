// The home screen, seen between lives. Its entries, its cultivation panel and its elixir list have a source file each.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "ui/components/button_helper.h"
#include "ui/screen.h"

namespace Game {

// The panel's JG is the model's QY, and its ZL the model's JJ.
struct VitalSpiritViewController : UIController {
  // The cultivation panel
  Handle<Text> textTotalLevel, speed, textCanUsedPoint, BoxText, PowerTimerText;
  Handle<ProgressBar> sliderprogress, PowerSlider;
  // clikUp plays at a new level, UpSkeletonAnim at a gain of experience.
  Handle<SkeletonGraphic> clikUp, UpSkeletonAnim;
  // BindCultivationPanel ties each of these to one of the effects below. AttriZnH is the effect
  // that goes with buttonAttriZH.
  Handle<ButtonHelper> buttonAttriZH, buttonAttriJG, buttonAttriZL, buttonAttriML;
  Handle<Text> textZHValue, textJGValue, textZLValue, textMLValue;
  Handle<SkeletonGraphic> AttriZnH, AttriJG, AttriZL, AttriML;
  Handle<Button> buttonResetAttri;

  // The elixir list
  Handle<Button> elixirButton, MaskButton, exitButton, ElixirOneUseBtn;
  // codeObject is the template of a flying spirit. FlySpirit clones it under Spiritroot, moves the
  // clone to SpiritTarget and destroys it there.
  Handle<SceneObject> elixirScrollView, Spiritroot, codeObject, SpiritTarget;
  Handle<RecyclingList> ElixirList;
  std::vector<Handle<SceneObject>> pointTrans;  // a spirit's flight bends toward one of them

  // The entries
  Handle<Button> SamsaraBtn, PartnerBtn, GeneralSoulBtn, AchieveBtn, Talent, BagBtn, SettingBtn, NoticeBtn, MiniGameBtn;
  Handle<Button> ShopChouJiangBtn, ShopStoneBtn, ShopPointBtn, ShopTimeLimitedBtn, MonthCard, MysteryCardBtn, PowerBtn;
  Handle<Button> OverFlowGiftBtn, OverChargeBtn, UpgradeRewardBtn, NewbieTaskBtn;
  Handle<Button> EntenrMysteryBtn, WelkinBtn, DovOrozOvoBtn;
  // TimeText and NewbieTaskBtnText must sit directly under their plates, because ShowCountdown
  // shows and hides the parent of the label.
  Handle<Text> TimeText, NewbieTaskBtnText, ExpText, StoreyNum, WelkBtnText;
  // GameHub only marks a place: the platform's club button is created at its position in the
  // world.
  Handle<SceneObject> GiftGlow, OverChargeDot, ExpTipsObj, GameHub;
  // In the order of their content ids. While locked, the first kind is hidden, and the second shows its second child.
  std::vector<Handle<SceneObject>> LockBtns, DisableBtns;

  MORVATH_COMPONENT(UIController, textTotalLevel, speed, textCanUsedPoint, BoxText, PowerTimerText, sliderprogress,
                    PowerSlider, clikUp, UpSkeletonAnim, buttonAttriZH, buttonAttriJG, buttonAttriZL, buttonAttriML,
                    textZHValue, textJGValue, textZLValue, textMLValue, AttriZnH, AttriJG, AttriZL, AttriML,
                    buttonResetAttri, elixirButton, MaskButton, exitButton, ElixirOneUseBtn, elixirScrollView,
                    Spiritroot, codeObject, SpiritTarget, ElixirList, pointTrans, SamsaraBtn, PartnerBtn,
                    GeneralSoulBtn, AchieveBtn, Talent, BagBtn, SettingBtn, NoticeBtn, MiniGameBtn, ShopChouJiangBtn,
                    ShopStoneBtn, ShopPointBtn, ShopTimeLimitedBtn, MonthCard, MysteryCardBtn, PowerBtn,
                    OverFlowGiftBtn, OverChargeBtn, UpgradeRewardBtn, NewbieTaskBtn, EntenrMysteryBtn, WelkinBtn,
                    DovOrozOvoBtn, TimeText, NewbieTaskBtnText, ExpText, StoreyNum, WelkBtnText, GiftGlow,
                    OverChargeDot, ExpTipsObj, GameHub, LockBtns, DisableBtns)
};

// One class whose methods are spread over several source files. Points and elixirs are changed
// through system_, and the drawing methods read the result from model_. Most redraws are set off
// by events, so code elsewhere does not need to know this class to have its changes shown.
class VitalSpiritView : public View<VitalSpiritViewController> {
 public:
  // Public for OpenElixirList, which other screens can call. It also fills the list again after a
  // use, so it has to work while the list is already open.
  void OnOpenElixirClick();

 private:
  Task<> OnPreload() override;
  void OnCreate() override;
  void OnShow() override;
  // The task is not awaited: OnFocus returns while the request inside it may still be under way.
  void OnFocus() override { RefreshOnFocus(); }
  void OnBlur() override;
  void OnDestroy() override;

  void Refresh();
  Task<> RefreshOnFocus();
  // Shared by Refresh and the timer. It runs several times a second, so only what changes with
  // time belongs here.
  void RefreshCountdowns();

  // --- entries.cpp
  void BindEntries();
  void BindMallEntries();
  // The body is in entries.cpp, so only code in that file can use this template with a new screen
  // type.
  template <class Screen>
  void OpenOnClick(Handle<Button> button, std::any param = {});

  // --- entry_states.cpp
  void RefreshEntries();
  void ApplyContentUnlocks();
  void RefreshOverChargeUI();
  void RefreshNewbieTaskUI();
  void RefreshPushGift();
  void UpdatePushGiftTime();
  void RefreshWelkin();
  void RefreshMysteryUI();

  // --- cultivation_panel.cpp
  void BindCultivationPanel();
  // `add` takes the number of points to spend, and the callback passes 1.
  void BindAttribute(Handle<ButtonHelper> button, void (VitalSpiritSystem::*add)(int), Handle<SkeletonGraphic> effect);
  void RefreshCultivation();
  void RefreshPowerUI();
  void PlayExpGainEffect();
  void PlayLevelUpEffect();
  void ResetAttri();
  // Gets the result of the ad. The reset happens here, not when the player confirms the dialog.
  void OnResetPaid(bool isPaid);
  Routine ShowResetOnceKept();

  // --- elixir_list.cpp
  void BindElixirList();
  void OnClickOneUseBtn();
  void OnElixirUsed(Vec2 cellPosition, bool wasLast);
  // A flight takes about 0.3 s and a held cell uses an elixir about every 0.05 s, so around six
  // spirits can be in the air at once. Each call therefore moves a clone of its own.
  Routine FlySpirit(Vec2 from);

  // Both are references to shared objects, so changes made by other screens are seen here without
  // copying anything back.
  VitalSpiritSystem& system_ = GetSystem<VitalSpiritSystem>();
  VitalSpiritModel& model_ = GetModel<VitalSpiritModel>();
  // The experience item's count when last looked at. PlayExpGainEffect plays only if the new count
  // is higher. Were it left at 0, everything the player already owns would look like a fresh gain.
  int lastExp_ = 0;
};

}  // namespace Game

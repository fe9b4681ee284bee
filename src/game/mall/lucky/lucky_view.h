// The lucky draw: its three prices, the countdown to the free draw, and the lightning that brings the chests down.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/mall/lucky/lucky_system.h"
#include "ui/screen.h"

namespace Game {

// The scene parts that LuckyView drives. The macro repeats the name of every field, so a new one
// goes into both places.
struct LuckyViewController : UIController {
  // timeParent is hidden while the single draw is free, as there is nothing to count down.
  Handle<SceneObject> topParent, bottomParent, timeParent, tipsObj;
  // toolIcon shows the item of the single draw's first cost and costIcon that of its second.
  Handle<Image> costIcon, toolIcon, oneInfoIcon, tenInfoIcon, hundredInfoIcon;
  Handle<Text> costNum, toolNum, oneText, tenText, hundredText, txtTime, guaranteeText;
  Handle<Button> costAddBtn, itemDetailBtn, closeBtn, oneBtn, tenBtn, hundredBtn, tipsBtn, tipsCloseBtn;
  Handle<SkeletonGraphic> oneBoxSkeleton, oneFlashSkeleton, hundredFlashSkeleton, tenLastSkeletons;
  std::vector<Handle<SkeletonGraphic>> tenBoxs, tenSkeletons;
  MORVATH_COMPONENT(UIController, topParent, bottomParent, timeParent, tipsObj, costIcon, toolIcon, oneInfoIcon,
                    tenInfoIcon, hundredInfoIcon, costNum, toolNum, oneText, tenText, hundredText, txtTime,
                    guaranteeText, costAddBtn, itemDetailBtn, closeBtn, oneBtn, tenBtn, hundredBtn, tipsBtn,
                    tipsCloseBtn, oneBoxSkeleton, oneFlashSkeleton, hundredFlashSkeleton, tenLastSkeletons, tenBoxs,
                    tenSkeletons)
};

// The draw methods are public because the result screens call them to draw again, and close
// themselves when the answer is true. Each pairs one call of the system with the effect that
// belongs to it.
class LuckyView : public View<LuckyViewController> {
 public:
  // Each answers whether the draw was made. One that is refused tells the player why.
  bool OnOneBtnClick() { return Draw(&LuckySystem::OneLuckyDraw, &LuckyView::PlayOneDrawEff); }
  bool OnTenBtnClick() { return Draw(&LuckySystem::TenLuckyDraw, &LuckyView::PlayTenDrawEff); }
  bool OnHundredBtnClick() { return Draw(&LuckySystem::HundredLuckyDraw, &LuckyView::PlayHundredDrawEff); }

 private:
  void OnCreate() override;
  void OnShow() override;
  void RefreshUI();
  // Runs as part of RefreshUI and also on a repeating timer, for the countdown.
  void UpdateOneDrawInfo();
  void OnItemDetailBtnClick() const;
  bool Draw(LuckyDrawResult (LuckySystem::*draw)(int), void (LuckyView::*playEffect)());
  // Takes the effect as a pointer to a method, so that one wait for the storage serves all three
  // draws.
  Routine PlayOnceKept(void (LuckyView::*playEffect)());

  // lucky_view_effects.cpp
  void BindEffects();
  void SetAnimating(bool isAnimating);
  void PlayOneDrawEff();
  void PlayTenDrawEff();
  Routine PlayWaves();
  void PlayHundredDrawEff();
  void HandleOneBoxEvent(const std::string& event);
  void HandleTenBoxEvent(const std::string& event);
  void PlayEndAction(bool isHundred);

  // Null when the pool is unknown. It points into LuckyModel, which builds its pools once at its
  // start.
  const LuckyPoolData* pool_ = nullptr;
  // Blocks further draws while the last one is still being stored or presented.
  bool isAnimating_ = false;
  size_t curTenBoxIndex_ = 0;
};

}  // namespace Game

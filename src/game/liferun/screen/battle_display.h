// Plays the fights of a battle on the character, and keeps the character's shield. The battle waits for each callback.
#pragma once

#include "config/core/period.h"
#include "engine/animation/skeleton_graphic.h"
#include "game/liferun/screen/battle_hp_ctrl.h"
#include "game/liferun/screen/main_hurt_info_ctrl.h"

namespace Game {

class BattleDisplay : public Component {
 public:
  // Takes up a battle that the life was continued in.
  void Show(Handle<SkeletonGraphic> character);

  Task<> ShowStart(Action<> callBack);
  void ShowFight(bool isHeavy, bool isMulti, cfg::HurtType hurtType, const BattleData& fight, Action<> callBack);
  void ShowEnd();

  Handle<BattleHPCtrl> battleHPCtrl, RoleHDSlider;
  Handle<Text> HDProgressText;
  Handle<MainHurtInfoCtrl> mainHurtInfoCtrl;
  Handle<SkeletonGraphic> kSkeletonHurt, kNewSkeletonHurt, SkeletonFulu;
  MORVATH_COMPONENT(Component, battleHPCtrl, RoleHDSlider, HDProgressText, mainHurtInfoCtrl, kSkeletonHurt,
                    kNewSkeletonHurt, SkeletonFulu)

 private:
  void ChangeHD();
  void UpdateHDUI();
  Task<> PlayHurt(Handle<SkeletonGraphic> effect, const cfg::HurtCfg* hurt, std::optional<BattleData> line);
  void OnAnimationEvent(const std::string& name);
  Task<> OnHit();

  Handle<SkeletonGraphic> character_;
  Task<> hurtEffect_;
  std::optional<Action<>> afterHit_;  // set until the blow lands
};

}  // namespace Game

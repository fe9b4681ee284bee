/*
 * Adds a line per fight until the places are full; a new line slides in, a restored one stands
 * there at once.
 */
#include "game/liferun/screen/main_hurt_info_ctrl.h"

#include "game/liferun/run_screens.h"
#include "game/state/static_helper.h"

namespace Game {

void ItemHurtInfo::RestoreInfo(const BattleData& data) {
  txtInfo->SetText("受到<color=#FF4B4A>{}</color>最终伤害", StaticHelper::ToShowNumberYi(data.realFinalHurt));
  // The handler keeps its own copy of the data, so a later tap does not depend on the caller's.
  btn->onClick.Set([data] { OpenView<BattleStepView>(BattleStepViewParam{.data = data}); });
}

void ItemHurtInfo::ShowInfo(const BattleData& data) {
  constexpr float kSlide = 355;
  constexpr float kSlideSeconds = 0.5F;
  RestoreInfo(data);
  Transform().SetAnchoredPosition({kSlide, 0});
  Tweens::AnchorPosX(this, 0, kSlideSeconds);
}

void MainHurtInfoCtrl::ShowHurt(const BattleData& data, bool restore) {
  // With `places` at 0 no line is ever added.
  if (std::cmp_greater_equal(Count(), places)) return;
  SetCount(Count() + 1);
  const Handle<ItemHurtInfo> line = At<ItemHurtInfo>(Count() - 1);
  restore ? line->RestoreInfo(data) : line->ShowInfo(data);
}

}  // namespace Game

/*
 * Runs a reward button whose cooldown belongs to the caller: the component keeps no end time, but
 * asks the delegate for the seconds left at each tick and each press. Initilize must come first,
 * since both delegates are called unchecked.
 */
#include "game/state/widgets/count_down_time_ad_comp.h"

#include "engine/format/arithmetic.h"
#include "game/state/static_helper.h"
#include "ui/core/toast.h"

namespace Game {

void CountDownTimeAdComp::Initilize(Action<> reward, Delegate<double()> secondsLeft, std::string_view content,
                                    std::string_view desc) {
  reward_ = std::move(reward);
  secondsLeft_ = std::move(secondsLeft);
  SetShowText(content, desc);
  Refresh();
  // Stops the ticker of an earlier call, so that initializing again does not leave two running.
  ticker_.Cancel();
  ticker_ = StartTimer(1, {this, &CountDownTimeAdComp::Refresh}, {.clock = Clock::Real, .loop = true});
}

void CountDownTimeAdComp::SetShowText(std::string_view content, std::string_view desc) {
  contentText->SetText(content);
  descText->SetText(desc);
}

void CountDownTimeAdComp::OnPressed() {
  // Asks afresh instead of relying on the grey look, which can be a second old.
  if (IsWaiting()) return ShowToast("请等待倒计时结束再试");
  reward_();
  Refresh();
}

void CountDownTimeAdComp::Refresh() {
  background->SetGrey(IsWaiting());
  timeText->SetActive(IsWaiting());
  // The fraction is cut, which fits the limit of one second in IsWaiting: with 0.9 left the text
  // would be 00:00:00, and the button is already free.
  timeText->SetText(StaticHelper::SecondsToCD(TruncateToInt(secondsLeft_())));
}

}  // namespace Game

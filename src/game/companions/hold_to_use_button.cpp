#include "game/companions/hold_to_use_button.h"

#include "engine/core/frame_time.h"
#include "game/state/bag/item_helper.h"

namespace Game {

void HoldToUseButton::OnCreated() {
  button->onClick.Set({WatchLife(), [this] { use(true); }});
}

void HoldToUseButton::OnUpdate() {
  if (!longPress->onPress) return EndHold();
  if (isRefused_ || (lastTriggerTime_ && Time::Real() - *lastTriggerTime_ <= btnSoulInterval)) return;
  lastTriggerTime_ = Time::Real();
  isRefused_ = !use(false);
}

// The archive is written whole, so saving the bag also saves what its items were spent on.
void HoldToUseButton::EndHold() {
  isRefused_ = false;
  if (std::exchange(lastTriggerTime_, std::nullopt)) ItemHelper::SaveData();
}

}  // namespace Game

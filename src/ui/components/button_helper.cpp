/*
 * A click runs CallBack through the Button, while a long press runs it from OnUpdate, at once and
 * then whenever more than 0.1 seconds of real time have passed.
 */
#include "ui/components/button_helper.h"

#include "engine/widgets/button.h"

namespace Tavix {

namespace {

constexpr double kRepeatSeconds = 0.1;

}  // namespace

void ButtonHelper::OnStart() {
  GetComponent<Button>()->onClick.Set({WatchLife(), [this] { CallBack(); }});
}

void ButtonHelper::OnUpdate() {
  // Forgetting the last run lets the next long press fire on its first update.
  if (!onPress) return lastRepeat_.reset();
  if (lastRepeat_ && Time::Real() - *lastRepeat_ <= kRepeatSeconds) return;
  lastRepeat_ = Time::Real();
  CallBack();
}

}  // namespace Tavix

/*
 * Turns a spinner in steps while the view is shown, and closes the view once the summed unscaled
 * frame time exceeds the duration.
 */
#include "ui/dialogs/ui_wait_view.h"

#include "engine/core/wait.h"

namespace Tavix {

void UIWaitView::OnShow() {
  StartWhileShown(Spin(Param()));
}

Routine UIWaitView::Spin(UIWaitViewParam param) {
  double lastStep = Time::Real();
  for (double shown = 0; param.duration <= 0 || shown <= param.duration; shown += Time::UnscaledDelta()) {
    co_await Yield(Phase::LateUpdate);
    // Skipped frames still run the loop's increment, so the waits between steps count toward the
    // duration.
    if (Time::Real() - lastStep <= param.interval) continue;
    RectTransform& spinner = ui->target->Transform();
    spinner.SetRotation(spinner.Rotation() + param.speed);
    lastStep = Time::Real();
  }
  Close();
}

}  // namespace Tavix

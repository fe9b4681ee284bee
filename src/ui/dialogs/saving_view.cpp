#include "ui/dialogs/saving_view.h"

#include "engine/core/wait.h"

namespace Tavix {

void SavingView::OnShow() {
  StartWhileShown(Spin());
}

// On real time: the game's own clock may stand still while it waits.
Routine SavingView::Spin() {
  constexpr double kStepSeconds = 0.05;
  constexpr float kStepDegrees = -30;
  double lastStep = Time::Real();
  while (true) {
    co_await Yield(Phase::LateUpdate);
    if (Time::Real() - lastStep <= kStepSeconds) continue;
    RectTransform& spinner = ui->turnSp->Transform();
    spinner.SetRotation(spinner.Rotation() + kStepDegrees);
    lastStep = Time::Real();
  }
}

}  // namespace Tavix

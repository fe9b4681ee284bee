/*
 * Turns the blocker's spinner in steps and closes the view when its waiting time runs out.
 */
#include "ui/dialogs/block_view.h"

#include "engine/core/global.h"
#include "engine/core/wait.h"

namespace Tavix {

namespace {

constexpr float kStepSeconds = 0.05F;
constexpr float kStepDegrees = -30;
constexpr float kAutoHideSeconds = 7;

struct BlockSettings {
  bool canAutoHide = true;
};

}  // namespace

bool BlockView::CanAutoHide() {
  return Global<BlockSettings>().canAutoHide;
}

void BlockView::SetCanAutoHide(bool canAutoHide) {
  Global<BlockSettings>().canAutoHide = canAutoHide;
}

void BlockView::OnShow() {
  StartWhileShown(Spin());
}

Routine BlockView::Spin() {
  float sinceStep = 0;
  float waited = 0;
  // The setting is read again every frame, so a change reaches a blocker that is already open.
  // Turning it off pauses the count: after 3 seconds waited, turning it on again leaves 4.
  while (!CanAutoHide() || waited <= kAutoHideSeconds) {
    co_await Yield();
    // Frames of 0.02 seconds give a turn every third frame.
    if (sinceStep > kStepSeconds) {
      RectTransform& spinner = ui->turnSp->Transform();
      spinner.SetRotation(spinner.Rotation() + kStepDegrees);
      sinceStep = 0;
    }
    sinceStep += Time::Delta();
    if (CanAutoHide()) waited += Time::Delta();
  }
  Close();
}

}  // namespace Tavix

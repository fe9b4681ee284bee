#include "ui/dialogs/notice_view.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"
#include "framework/extension/string_extension.h"

namespace Tavix {

namespace {

constexpr float kAnimationSeconds = 0.2F;
constexpr float kClosedScale = 1.2F;

}  // namespace

float NoticeView::OnShowAnimation() {
  // The fade of a close that this open interrupted, or that outlasted it at a low time scale, must not go on.
  Tweens::Kill(Controller());
  Tweens::Fade(Controller()->canvasGroup, 1, kAnimationSeconds);
  StopChildTweens();
  for (const Handle<SceneObject> child : AnimatedChildren()) {
    child->Transform().SetScale(kClosedScale);
    Tweens::Scale(child, 1, kAnimationSeconds).SetUnscaled();
  }
  return kAnimationSeconds;
}

float NoticeView::OnCloseAnimation() {
  Tweens::Fade(Controller()->canvasGroup, 0, kAnimationSeconds);
  for (const Handle<SceneObject> child : AnimatedChildren()) {
    Tweens::Scale(child, kClosedScale, kAnimationSeconds).SetUnscaled();
  }
  return kAnimationSeconds;
}

void NoticeView::ShowTitle(Text& label, const std::string& title) {
  label.GetObject().Parent()->SetActive(!StringExtension::IsNullOrEmptyOrWhiteSpace(title));
  label.SetText(title);
}

}  // namespace Tavix

/*
 * Holds a view's default animations, its links to host and pages, and the timers and watches bound
 * to its being shown. A page is linked from both sides, by its parent_ and by the host's
 * subviews_, and SetParentView has to run before AddSubview so that a former host lets go first.
 */
#include "ui/core/ui_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/wait.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"

namespace Tavix {

namespace {

constexpr float kAnimationSeconds = 0.3F;
constexpr float kClosedScale = 0.5F;

}  // namespace

Task<> UIView::OnPreload() {
  co_await Yield(Phase::LastStep);
}

float UIView::OnShowAnimation() {
  controller_->canvasGroup->SetAlpha(1);
  // A view opened again during its close animation still has tweens shrinking its children, and
  // they would fight the new ones.
  StopChildTweens();
  for (const Handle<SceneObject> child : AnimatedChildren()) {
    child->Transform().SetScale(kClosedScale);
    // Runs on unscaled time because the manager waits out the returned 0.3 seconds on the real
    // clock.
    Tweens::Scale(child, 1, kAnimationSeconds).SetEase(Ease::OutBack).SetUnscaled();
  }
  return kAnimationSeconds;
}

float UIView::OnCloseAnimation() {
  for (const Handle<SceneObject> child : AnimatedChildren()) {
    Tweens::Scale(child, kClosedScale, kAnimationSeconds).SetEase(Ease::InBack).SetUnscaled();
  }
  return kAnimationSeconds;
}

std::vector<Handle<SceneObject>> UIView::AnimatedChildren() const {
  auto children = object_->Children();
  // Compares only the start of the name, so a mask with something appended to it is left out too.
  std::erase_if(children, [](Handle<SceneObject> child) { return child->Name().starts_with(kMaskName); });
  return children;
}

void UIView::StopChildTweens() const {
  for (const Handle<SceneObject> child : object_->Children()) Tweens::Kill(child);
}

void UIView::AddSubview(Handle<UIView> subview, Handle<SceneObject> parent) {
  if (!parent) return;
  subview->object_->SetParent(parent);
  subview->object_->Transform().Fill();
  if (controller_->onlyOneSubviewDisplayed) CloseSubviews(subview);
  // CloseSubviews has already put the subview back on the list, hence the check against a second
  // entry.
  if (!std::ranges::count(subviews_, subview)) subviews_.push_back(subview);
}

void UIView::CloseSubviews(Handle<UIView> ignoreView) {
  // The list is emptied first, so that hooks run by Close can change subviews_ without upsetting
  // the loop.
  for (const Handle<UIView> subview : std::exchange(subviews_, {})) {
    if (subview && subview != ignoreView) subview->Close();
  }
  if (ignoreView) subviews_.push_back(ignoreView);
}

void UIView::SetParentView(Handle<UIView> parent) {
  if (parent_ && parent_ != parent) std::erase(parent_->subviews_, Handle(this));
  parent_ = parent;
}

void UIView::SetClickHandler(Handle<Button> button, Action<> handler) {
  button->onClick.Set(std::move(handler));
}

void UIView::CloseOnClick(Handle<Button> button) {
  OnClick(button, [this] { Close(); });
}

LifeWatch UIView::WatchShown() const {
  if (!isShown_) throw std::logic_error(name_ + " is not shown: what lasts while it is shown begins in OnShow");
  return shown_.Watch();
}

Timer UIView::Repeat(double seconds, Action<> handler) {
  return Timer::Start(seconds, std::move(handler), {.clock = Clock::Real, .loop = true, .owner = WatchShown()});
}

void UIView::ThrowNotFound(TypeId type) {
  throw NullReferenceError(fmt::format("{} not found", type.Name()));
}

}  // namespace Tavix

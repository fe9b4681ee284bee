/*
 * Moves a scroll view's content so that a chosen child lands on a point of the viewport. Both
 * entry points go through BringChildTo, which works out the target, starts a glide on a
 * ScrollGlider kept on the view's object, and waits for its duration. Each GlideTo needs one
 * EndGlide, since their count decides when the view gets its own movement type back.
 */
#include "ui/components/scroll_view_extension.h"

#include "engine/core/wait.h"
#include "engine/tween/tweens.h"

namespace Tavix {

namespace {

// Keeps a view clamped until the last of its overlapping glides ends.
class ScrollGlider : public Component {
 public:
  void GlideTo(Vec2 target, float duration) {
    const Handle<ScrollView> view = GetComponent<ScrollView>();
    // Only the first of overlapping glides stores the movement type; a second would store Clamped
    // and lose the original.
    if (glides_++ == 0) ownMovement_ = std::exchange(view->movement, MovementType::Clamped);
    view->StopMovement();

    // A newer glide replaces the running tween, but the older glide's EndGlide still comes and
    // lowers the count.
    tween_.Kill();
    const Handle<SceneObject> content = view->Content();
    if (view->horizontal) {
      tween_ = Tweens::AnchorPosX(content, target.x, duration);
    } else {
      tween_ = view->vertical ? Tweens::AnchorPosY(content, target.y, duration)
                              : Tweens::AnchorPos(content, target, duration);
    }
  }

  void EndGlide() {
    if (--glides_ == 0) GetComponent<ScrollView>()->movement = ownMovement_;
  }

 private:
  int glides_ = 0;
  MovementType ownMovement_{};
  Tween tween_;
};

// `point` is in the viewport's space.
Task<> BringChildTo(Handle<ScrollView> view, int index, Vec2 point, float duration) {
  const Handle<SceneObject> content = view->Content();
  if (index < 0 || index >= std::ssize(content->Children())) {
    co_return Log::Warning("{} has no child {} to scroll to", view->Name(), index);
  }
  const Vec2 child =
      view->Viewport()->Transform().WorldToLocal().Point(content->Child(index)->Transform().WorldPosition());
  const Handle<ScrollGlider> glider = view->GetObject().GetOrAddComponent<ScrollGlider>();
  // Shifting the content by `point - child` carries the child onto the point: with the content at
  // 0, the child at -300 and the point at 0, the target is 300.
  glider->GlideTo(content->Transform().AnchoredPosition() + point - child, duration);
  co_await Delay(duration);
  // The glider may have been destroyed during the wait.
  if (glider) glider->EndGlide();
}

}  // namespace

Task<> ScrollViewExtension::ScrollToByPosition(Handle<ScrollView> scrollView, int index, float duration) {
  return BringChildTo(scrollView, index, {}, duration);
}

Task<> ScrollViewExtension::ScrollToByAnchoredPosition(Handle<ScrollView> scrollView, int index, float duration) {
  return BringChildTo(scrollView, index, scrollView->Viewport()->Transform().LocalRect().Center(), duration);
}

}  // namespace Tavix

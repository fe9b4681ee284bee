// The steps of a view from its creation to its destruction.
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_view.h"

namespace Tavix {

void UIView::Adopt(Handle<SceneObject> object) {
  object_ = object;
  object->SetName(name_);
  object->Transform().Fill();
  // A view with no widgets needs no controller class of its own.
  controller_ = object->GetOrAddComponent<UIController>();
  controller_->view_ = this;
  // The view stays unseen and deaf to taps while it is set up. OnShowAnimation or Reveal makes it
  // visible, but only Reveal lets taps through.
  controller_->canvasGroup->SetAlpha(0);
  controller_->canvasGroup->SetInteractable(false);
}

void UIView::SetSortingOrder(int order) {
  sortingOrder_ = order;
  // Before Adopt there is no controller; the number is kept and UpdateSortingLayerAndOrder applies
  // it later.
  if (controller_) controller_->canvas->SetSortingOrder(order);
}

void UIView::UpdateSortingLayerAndOrder() {
  sortingLayer_ = static_cast<int>(controller_->sortingLayer);
  controller_->canvas->SetSorting(sortingLayer_, sortingOrder_);
}

void UIView::Show() {
  --pendingShows_;
  // Ends the handlers of the previous show before OnShow adds new ones, and isShown_ must be set
  // by then because WatchShown throws without it.
  shown_.End();
  isShown_ = true;
  OnShow();
}

void UIView::Reveal() {
  controller_->canvasGroup->SetAlpha(1);
  controller_->canvasGroup->SetInteractable(true);
  object_->Transform().SetScale(1);
}

void UIView::Close(bool immediately) {
  if (state_ == State::Creating) {
    Destroy(object_);
    return Log::Error("{} 尚未初始化完成就被关闭了！", name_);
  }
  if (state_ != State::Open) {
    if (immediately) ImmediateDestroy();
    return;
  }

  controller_->canvasGroup->SetInteractable(false);
  // Once asked for, an immediate close stays immediate: Close(true) followed by Close() still
  // destroys the view.
  immediately = immediately || requestedClose_.value_or(false);
  requestedClose_ = immediately;
  // Every OnClose follows an OnShow, so this close waits for the show that is on its way.
  if (pendingShows_ > 0) return;
  if (!controller_->useCloseAnimation || !controller_->canvas->IsEnabled()) return FinishClose(immediately);

  // A second Close during the animation starts it over, and the old timer must not finish the
  // close as well.
  closeAnimationTimer_.Cancel();
  closeAnimationTimer_ = controller_->StartTimer(
      OnCloseAnimation(), WhileAlive([this, immediately] { FinishClose(immediately); }), {.clock = Clock::Real});
}

void UIView::FinishClose(bool immediately) {
  CancelDelayDestroy();
  // The state changes before OnClose, so that the hook can open the view again and the check below
  // notices.
  state_ = State::Closed;
  isShown_ = false;
  shown_.End();
  Guard([this] { OnClose(); });
  if (state_ != State::Closed) return;  // The hook opened the view again, or destroyed it.

  CloseSubviews();
  controller_->canvasGroup->SetAlpha(0);
  controller_->canvas->SetEnabled(false);
  // Stays last, since it may destroy the view.
  if (manager_) manager_->RemoveView(*this, immediately);
}

void UIView::Dispose(bool immediately) {
  if (immediately) return ImmediateDestroy();
  // A cached view waits in closed_ with no timer, until it is opened again or closed with
  // immediately set.
  if (controller_->cacheWhenClosed) return;
  destroyTimer_ =
      controller_->StartTimer(controller_->destroyDelay, {this, &UIView::ImmediateDestroy}, {.clock = Clock::Real});
}

void UIView::CancelDelayDestroy() {
  closeAnimationTimer_.Cancel();
  destroyTimer_.Cancel();
}

void UIView::ImmediateDestroy() {
  // Marked first, so that a hook or the manager calling back into Close or ImmediateDestroy finds
  // nothing left to do.
  const State before = std::exchange(state_, State::Destroyed);
  if (before == State::Destroyed) return;
  isShown_ = false;
  shown_.End();
  CancelDelayDestroy();
  if (object_) StopChildTweens();
  // A view that never finished its creation gets no OnDestroy.
  if (before != State::Creating) Guard([this] { OnDestroy(); });
  if (manager_) manager_->DestroyView(*this);
  Destroy(object_);
  Destroy(this);
}

}  // namespace Tavix

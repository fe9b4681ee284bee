// How the manager brings a view from its type to the screen.
#include "engine/canvas/canvas.h"
#include "engine/core/rest.h"
#include "engine/core/wait.h"
#include "engine/templates/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "framework/events/event_bus.h"
#include "framework/extension/scene_object_extension.h"
#include "ui/components/rect_size_fitter.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_setting.h"
#include "ui/core/view_registry.h"
#include "ui/resources/res_manager.h"

namespace Tavix {
namespace {

// Searches from the front, so in closed_ it finds the view that was closed longest ago.
Handle<UIView> FirstOf(const std::vector<Handle<UIView>>& views, TypeId type) {
  const auto found = std::ranges::find(views, type, &UIView::Type);
  return found == views.end() ? nullptr : *found;
}

Handle<UIView> SingletonOf(const std::vector<Handle<UIView>>& views, TypeId type) {
  const Handle<UIView> view = FirstOf(views, type);
  return view && view->IsSingleton() ? view : nullptr;
}

// A host may open its pages while it is being created itself.
bool CanHost(const ParentViewInfo& info) {
  return info.parentNode && info.parentView && (info.parentView->IsOpen() || !info.parentView->IsInitialized());
}

}  // namespace

// Tries the cheapest source first: a singleton still in creation, a singleton already in the
// stack, a closed view of the type, and at last a new one. Except for a view still in creation,
// the task ends after the open animation, or earlier if the view is closed meanwhile.
Task<Handle<UIView>> UIManager::OpenView(TypeId type, std::any param, std::optional<ParentViewInfo> parent) {
  if (parent && !CanHost(*parent)) co_return nullptr;
  // The screen is loaded over the next frames, which come at the full rate.
  Rest::NoteActivity();
  // The caller gets the view that is already loading, without waiting for it, and the new param
  // and parent are not used.
  if (const Handle<UIView> unfinished = SingletonOf(creating_, type)) {
    // A page whose host has gone will never show, so it does not stand in the way of a new one.
    if (!unfinished->HasLostHost()) co_return unfinished;
    unfinished->ImmediateDestroy();
  }

  Handle<UIView> view = SingletonOf(stack_.Views(), type);
  // A type that allows several views skips the open ones and takes a closed one, if there is one.
  if (!view) view = FirstOf(closed_, type);
  if (view) {
    Reopen(*view, std::move(param), parent);
  } else {
    view = co_await Create(type, std::move(param), parent);
    if (!view) co_return nullptr;
  }
  co_await AddView(view);
  co_return view;
}

void UIManager::Reopen(UIView& view, std::any param, std::optional<ParentViewInfo> parent) {
  std::erase(closed_, Handle(&view));
  // Also stops a close animation that is still running, which would otherwise close the view
  // shortly after it was opened again.
  view.CancelDelayDestroy();
  view.Controller()->canvas->SetEnabled(true);
  view.SetSortingOrder(nextOrder_++);
  view.param_ = std::move(param);
  // Comes before AddSubview: it takes the view off the list of its former host, whose closing
  // would otherwise still close it.
  view.SetParentView(parent ? parent->parentView : nullptr);
  if (parent) {
    parent->parentView->AddSubview(&view, parent->parentNode);
  } else if (view.ViewObject()->Parent() != safeArea_) {
    view.ViewObject()->SetParent(safeArea_);
  }
}

Task<Handle<UIView>> UIManager::Create(TypeId type, std::any param, std::optional<ParentViewInfo> parent) {
  const UIViewInfo* info = ViewRegistry::Find(type);
  if (!info) {
    Log::Error("The view is not marked with UIViewInfoAttribute: {}", type.Name());
    co_return nullptr;
  }
  // It enters creating_ before the first co_await, so that a second OpenView in the meantime can
  // find it.
  const Handle<UIView> view = creating_.emplace_back(info->make());
  view->manager_ = this;
  view->type_ = type;
  view->name_ = info->name;
  view->param_ = std::move(param);
  // The order is taken when the view is asked for, not when it has loaded. If A gets 5 and then B
  // gets 6, they keep these numbers even if B loads first.
  view->SetSortingOrder(nextOrder_++);
  view->SetParentView(parent ? parent->parentView : nullptr);

  try {
    co_await Init(view, info->path);
  } catch (...) {
    // A view that was given up meanwhile has not failed.
    if (!view || view->IsInitialized()) co_return nullptr;
    view->ImmediateDestroy();
    throw;
  }
  // Destroyed counts as initialized too, so this catches a view that was given up while it loaded.
  if (!view || view->IsInitialized()) co_return nullptr;

  std::erase(creating_, view);
  // Closed, not yet Open: AddView opens it, and if the host went away during loading, Close(true)
  // on a closed view destroys it at once.
  view->state_ = UIView::State::Closed;
  if (parent && !CanHost(*parent)) {
    view->Close(true);
    co_return nullptr;
  }
  if (parent) parent->parentView->AddSubview(view, parent->parentNode);
  co_return view;
}

Task<> UIManager::Init(Handle<UIView> view, std::string path) {
  co_await view->OnPreload();
  const Handle<SceneObject> object = co_await ResManager::InstantiateAsync(path, safeArea_);
  // The view does not own the object until Adopt, so nobody else would destroy it here.
  if (!view || view->IsInitialized()) co_return Destroy(object);

  SceneObjectExtension::SetLayerRecursively(object, root_->layer);
  view->Adopt(object);
  if (view->Controller()->mask != UIMask::None) co_await ShowMask(view);
  view->UpdateSortingLayerAndOrder();
  // Must come before OnCreate, which already uses the typed controller that this step fills in.
  view->BindController();
  view->OnCreate();
  SendEvent(OnViewCreatedEvent{view});
}

Task<> UIManager::ShowMask(Handle<UIView> view) {
  const Handle<Template> source = co_await ResManager::LoadAssetAsync<Template>(std::string(UIView::kMaskName));
  const Handle<SceneObject> mask = source->Instantiate(view->ViewObject());
  mask->SetAsFirstSibling();
  mask->GetOrAddComponent<RectSizeFitter>()->target = root_;

  const UIMask kind = view->Controller()->mask;
  // Colour and taps are chosen apart: Custom is tinted but ignores taps, TransparencyInteractable
  // is clear but answers them, and CustomInteractable does both.
  const bool tinted = kind == UIMask::Custom || kind == UIMask::CustomInteractable;
  mask->GetComponent<Image>()->SetColor(tinted ? UISetting::Instance().maskColor : Color::Clear());
  const Handle<Button> button = mask->GetOrAddComponent<Button>();
  button->SetInteractable(kind == UIMask::TransparencyInteractable || kind == UIMask::CustomInteractable);
  view->OnClick(button, &UIView::OnClickMaskArea);
}

Task<> UIManager::AddView(Handle<UIView> view) {
  const Handle<UIView> oldTop = GetTopView();
  view->state_ = UIView::State::Open;
  view->requestedClose_.reset();
  // A count and not a flag, since an open view can be opened again before its first show. Two
  // opens in one frame make it 2, and a close asked for after them waits until the second Show has
  // brought it to 0.
  ++view->pendingShows_;
  if (!view->IsSingleton()) stackedTypes_.insert(view->Type());
  stack_.Add(*view);

  co_await Wait(Phase::FrameStart, 1);
  if (!view || !view->IsOpen()) co_return;
  try {
    co_await Show(view);
  } catch (...) {
    // Left open, it would be an invisible sheet that swallows every tap.
    if (view && view->IsOpen()) view->FinishClose(true);
    throw;
  }

  // A view that was on top before has the focus already, and one that is closing or has been
  // covered meanwhile must not take it.
  if (!view || view->requestedClose_ || view != GetTopView() || view == oldTop) co_return;
  view->OnFocus();
  if (oldTop && oldTop->IsOpen()) oldTop->OnBlur();
}

Task<> UIManager::Show(Handle<UIView> view) {
  view->Show();
  if (view->requestedClose_) {
    // Closed before it was ever seen, or by its own OnShow.
    if (view->IsOpen() && view->pendingShows_ == 0) view->FinishClose(*view->requestedClose_);
    co_return;
  }
  if (view->Controller()->useOpenAnimation) co_await Delay(view->OnShowAnimation(), Clock::Real);
  if (!view || !view->IsOpen() || view->requestedClose_) co_return;
  view->Reveal();
  stack_.ApplyHiding(*view);
}

}  // namespace Tavix

/*
 * Sets up the camera, canvas, safe area and toast player, then answers queries about views and
 * takes them away again. Closing starts in the view itself and returns here: RemoveView moves it
 * from the stack to closed_, and DestroyView strikes it from the lists and the stack. Both pass
 * the focus on if the departing view was on top.
 */
#include "ui/core/ui_manager.h"

#include "engine/canvas/canvas.h"
#include "framework/extension/scene_object_extension.h"
#include "ui/components/safe_area_adapter.h"
#include "ui/core/ui_setting.h"

namespace Tavix {

void UIManager::OnSingletonInit() {
  const UISetting& setting = UISetting::Instance();
  screenResolution_ = Screen::kSize;
  camera_ = SceneObject::Create("UICamera", &GetObject())->AddComponent<Camera>();
  camera_->SetOrthographicSize(setting.referenceOrthographicSize);

  root_ = SceneObject::Create("UIRoot", &GetObject());
  const Handle<Canvas> canvas = root_->AddComponent<Canvas>();
  canvas->SetCamera(camera_);
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetSortingLayer(static_cast<int>(UILayer::UIDefault));
  canvas->SetReferenceResolution(setting.referenceResolution);

  safeArea_ = SceneObject::Create("SafeArea", root_);
  safeArea_->Transform().Fill();
  safeArea_->AddComponent<SafeAreaAdapter>()->autoPadding = true;

  toasts_ = SceneObject::Create("UIToast", safeArea_)->AddComponent<ToastPlayer>();
  toasts_->Transform().Fill();
  // Comes last because it has to reach the safe area and the toasts made above; a view loaded
  // later takes its layer from root_ in Init.
  SceneObjectExtension::SetLayerRecursively(root_, "UI");
}

void UIManager::SwitchCanvasRenderMode(RenderMode mode) {
  if (root_) UIRootCanvas()->SetRenderMode(mode);
}

std::vector<Handle<UIView>> UIManager::GetViews(TypeId type) const {
  auto views = stack_.Views();
  std::erase_if(views, [type](Handle<UIView> view) { return view->Type() != type; });
  return views;
}

bool UIManager::IsOpening(TypeId type) const {
  const auto isOpening = [type](Handle<UIView> view) { return view->Type() == type && view->IsOpening(); };
  return std::ranges::any_of(creating_, isOpening) || std::ranges::any_of(stack_.Views(), isOpening);
}

bool UIManager::CloseView(TypeId type) {
  const auto views = GetViews(type);
  // GetViews returns a copy, so a Close that takes its view out of the stack at once does not
  // disturb this loop.
  for (auto view = views.rbegin(); view != views.rend(); ++view) (*view)->Close();
  // For a type that is not a singleton the answer stays true once one has been opened, even if
  // none is open now.
  return !views.empty() || stackedTypes_.contains(type);
}

bool UIManager::CloseView(TypeId type, Handle<UIView> view) {
  if (!std::ranges::count(GetViews(type), view)) return false;
  view->Close();
  return true;
}

void UIManager::CloseAllView(std::span<const TypeId> typesWhitelist, bool immediately) {
  std::vector<Handle<UIView>> views(stack_.Views().rbegin(), stack_.Views().rend());
  if (immediately) views.insert(views.end(), closed_.begin(), closed_.end());
  for (const Handle<UIView> view : views) {
    if (std::ranges::count(typesWhitelist, view->Type())) continue;
    // Forgets the pages without closing them, or closing the host would also close a page whose
    // type is on the whitelist. The other pages are in the stack and get their own turn.
    view->ClearSubviews();
    view->Close(immediately);
  }
}

void UIManager::RemoveView(UIView& view, bool immediately) {
  const bool wasTop = GetTopView() == Handle(&view);
  stack_.Remove(view);
  closed_.emplace_back(&view);
  if (wasTop) Guard([&] { view.OnBlur(); });
  // OnBlur may have opened the view again, and then it must stay. Dispose can lead on to
  // DestroyView, which no longer finds the view on top, so the focus moves just once, below.
  if (!view.IsOpen()) view.Dispose(immediately);
  if (wasTop) FocusTop();
}

void UIManager::DestroyView(UIView& view) {
  std::erase(creating_, Handle(&view));
  std::erase(closed_, Handle(&view));
  // It is still in the stack only when its object was destroyed under it.
  const bool wasTop = GetTopView() == Handle(&view);
  stack_.Remove(view);
  if (wasTop) FocusTop();
}

void UIManager::FocusTop() const {
  // A view that is not shown yet gets the focus at the end of its own open.
  if (const Handle<UIView> top = GetTopView(); top && top->isShown_) Guard([&] { top->OnFocus(); });
}

}  // namespace Tavix

// Builds the root of the interface, and opens, stacks, closes and reuses the views. Screens use it through views.h.
#pragma once

#include <span>
#include <unordered_set>

#include "engine/canvas/canvas.h"
#include "framework/singleton/component_singleton.h"
#include "ui/core/toast_player.h"
#include "ui/core/view_stack.h"
#include "ui/core/views.h"

namespace Tavix {

class UIManager : public ComponentSingleton<UIManager> {
 public:
  Task<Handle<UIView>> OpenView(TypeId type, std::any param = {}, std::optional<ParentViewInfo> parent = {});
  bool CloseView(TypeId type);
  bool CloseView(TypeId type, Handle<UIView> view);
  // `immediately` also destroys the closed views that wait to be reused.
  void CloseAllView(std::span<const TypeId> typesWhitelist = {}, bool immediately = false);

  std::vector<Handle<UIView>> GetViews(TypeId type) const;
  // In the order they were opened.
  const std::vector<Handle<UIView>>& OpenViews() const { return stack_.Views(); }
  Handle<UIView> GetTopView() const { return stack_.Top(); }
  bool IsOpening(TypeId type) const;

  void ShowToast(UIToastParam param) { toasts_->Show(std::move(param)); }
  void SwitchCanvasRenderMode(RenderMode mode);

  Handle<SceneObject> UIRoot() const { return root_; }
  Handle<Canvas> UIRootCanvas() const { return root_->GetComponent<Canvas>(); }
  // The parent of every view.
  Handle<SceneObject> SafeAreaRT() const { return safeArea_; }
  Handle<Camera> UICamera() const { return camera_; }
  Vec2 ScreenResolution() const { return screenResolution_; }

  void OnSingletonInit() override;

 private:
  friend class UIView;

  void Reopen(UIView& view, std::any param, std::optional<ParentViewInfo> parent);
  Task<Handle<UIView>> Create(TypeId type, std::any param, std::optional<ParentViewInfo> parent);
  Task<> Init(Handle<UIView> view, std::string path);
  Task<> ShowMask(Handle<UIView> view);
  Task<> AddView(Handle<UIView> view);
  Task<> Show(Handle<UIView> view);

  void RemoveView(UIView& view, bool immediately);
  void DestroyView(UIView& view);
  void FocusTop() const;

  Handle<SceneObject> root_;
  Handle<SceneObject> safeArea_;
  Handle<Camera> camera_;
  Handle<ToastPlayer> toasts_;
  Vec2 screenResolution_;

  std::vector<Handle<UIView>> creating_;
  ViewStack stack_;
  std::vector<Handle<UIView>> closed_;       // kept for reuse, oldest first
  std::unordered_set<TypeId> stackedTypes_;  // the types, other than singletons, that have ever been open
  int nextOrder_ = 0;
};

}  // namespace Tavix

// The behaviour of one screen or popup, and its life from creation to destruction. Screens derive from View (view.h).
//
// A coroutine that is a member of a view ends when the view is destroyed, at the end of that frame, so a handler may
// go on after Close().
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/core/count_redraws.h"
#include "ui/core/scoped_handler.h"
#include "ui/core/ui_controller.h"

namespace Engine {
class Button;
}

namespace Tavix {

class UIManager;

// The base of the records that tell a view what to show. They are plain aggregates, and the view keeps a copy.
struct UIViewParam {};

// Sent on the global bus after a view's OnCreate.
struct OnViewCreatedEvent {
  Handle<UIView> view;
};

class UIView : public Object {
 public:
  // The name of a view's mask, which the animations leave alone.
  static constexpr std::string_view kMaskName = "UIMask";

  TypeId Type() const { return type_; }
  const std::string& Name() const { return name_; }
  Handle<SceneObject> ViewObject() const { return object_; }
  Handle<UIController> Controller() const { return controller_; }
  Handle<UIView> ParentView() const { return parent_; }
  int SortingLayer() const { return sortingLayer_; }
  int SortingOrder() const { return sortingOrder_; }

  // False lets several views of the type be open at once.
  virtual bool IsSingleton() const { return true; }
  bool IsInitialized() const { return state_ != State::Creating; }
  // From the open until the close has ended.
  bool IsOpen() const { return state_ == State::Open; }
  // From an open until its OnShow.
  bool IsOpening() const { return state_ == State::Creating || (IsOpen() && pendingShows_ > 0); }

  // `immediately` destroys the closed view in place of keeping it for reuse. Closing a closed view does nothing else.
  void Close(bool immediately = false);

  bool HasSubview() const { return !subviews_.empty(); }
  void AddSubview(Handle<UIView> subview, Handle<SceneObject> parent);
  void CloseSubviews(Handle<UIView> ignoreView = nullptr);
  void ClearSubviews() { subviews_.clear(); }

 protected:
  // No hook needs to call its base.

  // Once, before the template is instantiated.
  virtual Task<> OnPreload();
  // Once, with the widgets in place: bind the buttons here.
  virtual void OnCreate() {}
  // At every open, also of a view that is open already: fill the widgets and listen here.
  virtual void OnShow() {}
  // The animations answer their length in seconds.
  virtual float OnShowAnimation();
  virtual void OnFocus() {}
  virtual void OnBlur() {}
  virtual float OnCloseAnimation();
  virtual void OnClose() {}
  virtual void OnClickMaskArea() { Close(); }
  virtual void OnDestroy() {}

  // A handler below is a member function of the view (`&ShopView::Buy`) or a lambda. It may leave out the arguments.

  // Makes `handler` the button's only one.
  template <class Handler>
  void OnClick(Handle<Button> button, Handler handler) {
    SetClickHandler(button, WhileAlive(handler));
  }
  void CloseOnClick(Handle<Button> button);

  // For any event or callback: `item.changed.Add(WhileShown(&ShopView::Refresh))`. It lasts until the view closes or is
  // shown again, so each OnShow starts afresh and OnClose has nothing to undo.
  template <class Handler>
  auto WhileShown(Handler handler) {
    return Scope(WatchShown(), handler);
  }
  template <class Handler>
  auto WhileAlive(Handler handler) {
    return Scope(WatchLife(), handler);
  }

  // Calls `handler` every `seconds` of real time; 0 means every frame.
  template <class Handler>
  Timer RepeatWhileShown(double seconds, Handler handler) {
    return Repeat(seconds, WhileShown(handler));
  }
  // In place of WhileShown, for a handler that draws counts from the models: it runs late in the frame, and while an
  // outcome that gives or takes waits for the disk, once that has landed (see CountRedraws).
  template <class Handler>
  Action<> CountsWhileShown(Handler handler) {
    return CountRedraws::Later(WhileShown(handler));
  }
  template <class Handler>
  Timer RepeatCountsWhileShown(double seconds, Handler handler) {
    return Repeat(seconds, CountsWhileShown(handler));
  }
  Task<> StartWhileShown(Routine routine) { return std::move(routine).Start(WatchShown()); }
  // Throws unless the view is shown, so that nothing meant for every show is set up in OnCreate.
  LifeWatch WatchShown() const;

  // The direct children of the view's object, but for its mask.
  std::vector<Handle<SceneObject>> AnimatedChildren() const;
  void StopChildTweens() const;

  const std::any& UntypedParam() const { return param_; }
  [[noreturn]] static void ThrowNotFound(TypeId type);

 private:
  friend class UIController;
  friend class UIManager;

  enum class State { Creating, Open, Closed, Destroyed };

  template <class Function>
  ScopedHandler<Function> Scope(LifeWatch life, Function function) {
    return {std::move(life), std::move(function)};
  }
  template <class Method, class Self>
  auto Scope(LifeWatch life, Method Self::* method) {
    return Scope(std::move(life), std::bind_front(method, static_cast<Self*>(this)));
  }
  static void SetClickHandler(Handle<Button> button, Action<> handler);
  Timer Repeat(double seconds, Action<> handler);

  // The steps that the manager takes a view through.
  virtual void BindController() {}
  void Adopt(Handle<SceneObject> object);
  void SetParentView(Handle<UIView> parent);
  bool HasLostHost() const {
    return parent_ != Handle<UIView>() && (!parent_ || (parent_->IsInitialized() && !parent_->IsOpen()));
  }
  void SetSortingOrder(int order);
  void UpdateSortingLayerAndOrder();
  void Show();
  void Reveal();
  void FinishClose(bool immediately);
  void Dispose(bool immediately);
  void CancelDelayDestroy();
  void ImmediateDestroy();

  Handle<UIManager> manager_;
  TypeId type_;
  std::string name_;
  Handle<SceneObject> object_;
  Handle<UIController> controller_;
  std::any param_;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  Handle<UIView> parent_;
  std::vector<Handle<UIView>> subviews_;

  State state_ = State::Creating;
  int pendingShows_ = 0;
  std::optional<bool> requestedClose_;  // the `immediately` of a close asked for since the latest open
  bool isShown_ = false;
  Lifetime shown_;
  Timer closeAnimationTimer_;
  Timer destroyTimer_;
};

}  // namespace Tavix

// Opens, closes and finds views by type. A forward declaration of the view is enough for all but GetSingletonView<T>.
#pragma once

#include <any>
#include <vector>

#include "ui/core/ui_view.h"

namespace Tavix {

// Opens a view as a page that fills `parentNode` inside `parentView`: `{this, ui->Content}`.
struct ParentViewInfo {
  Handle<UIView> parentView;
  Handle<SceneObject> parentNode;
};

// The open belongs to no view, so it goes on when its caller closes. It ends when the view takes taps, with the view
// (null when it was closed meanwhile) or with the error of a hook.
Task<Handle<UIView>> OpenView(TypeId type, std::any param = {}, std::optional<ParentViewInfo> parent = {});
// Closes every open view of the type, newest first.
bool CloseView(TypeId type);
// In the order they were opened.
std::vector<Handle<UIView>> GetViews(TypeId type);
Handle<UIView> GetSingletonView(TypeId type);
// True while an open of the type has not reached its OnShow.
bool IsViewOpening(TypeId type);
Handle<UIView> GetTopView();

template <class T>
Task<Handle<UIView>> OpenView(std::any param = {}) {
  return OpenView(TypeId::Of<T>(), std::move(param));
}

template <class T>
Task<Handle<UIView>> OpenSubview(ParentViewInfo parent, std::any param = {}) {
  return OpenView(TypeId::Of<T>(), std::move(param), parent);
}

template <class T>
bool CloseView() {
  return CloseView(TypeId::Of<T>());
}

template <class T>
Handle<T> GetSingletonView() {
  return static_cast<T*>(GetSingletonView(TypeId::Of<T>()).Get());
}

template <class T>
bool IsViewOpen() {
  return !GetViews(TypeId::Of<T>()).empty();
}

template <class T>
bool IsViewOpening() {
  return IsViewOpening(TypeId::Of<T>());
}

template <class T>
bool IsTopView() {
  const Handle<UIView> top = GetTopView();
  return top && top->Type() == TypeId::Of<T>();
}

}  // namespace Tavix

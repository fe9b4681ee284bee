// Answers what a player could see and press at this moment. Make a new one after stepping a frame.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/canvas/display_order.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Engine {

// A scene object, one of its components, or a path. A path names the object and any of its ancestors, outermost first:
// "RechargeView/CloseBtn" is a CloseBtn anywhere in that view.
struct Widget {
  Widget(const char* path) : name(std::string(path)) {}
  Widget(std::string path) : name(std::move(path)) {}
  Widget(Handle<SceneObject> object) : name(object) {}
  template <std::derived_from<Component> T>
  Widget(Handle<T> component) : name(Handle<SceneObject>(component ? &component->GetObject() : nullptr)) {}

  std::variant<std::string, Handle<SceneObject>> name;
};

class ScreenQuery {
 public:
  // Of the active objects that a path fits, the first that can be pressed, or else the first. Null when there is none.
  Handle<SceneObject> Find(const Widget& widget) const;

  // A screen point at which a press reaches the widget. There is none when it is hidden, covered or locked.
  std::optional<Vec2> TapPoint(const Widget& widget) const;
  bool CanTap(const Widget& widget) const { return TapPoint(widget).has_value(); }

  // Those at least partly in view and not faded out, from the back to the front. Empty texts are left out.
  std::vector<Handle<Text>> Texts() const;
  std::vector<Handle<Button>> Buttons() const;

  const DisplayOrder& Order() const { return order_; }

 private:
  std::optional<Vec2> TapPointOf(SceneObject& object) const;

  DisplayOrder order_;
};

}  // namespace Engine

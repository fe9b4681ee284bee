/*
 * Finds widgets and the points at which a press reaches them, all from the one display order taken
 * when the query was made. A path is first resolved to an object; points within its clipped screen
 * area are then put through the same hit test that real input uses. Reaches decides whether what
 * was hit counts as the wanted object. After a frame the order may be out of date, and so are the
 * answers.
 */
#include "engine/harness/screen_query.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/input/event_system.h"
#include "engine/scene/loose_path.h"

namespace Engine {
namespace {

// Fractions of a widget's size at which to try it, since a part of it may be covered.
constexpr float kProbes[] = {0.5F, 0.25F, 0.75F, 0.04F, 0.96F};

// A label counts as its button, and a plain container as whatever is in it.
bool Reaches(SceneObject& hit, SceneObject& object) {
  // For a label in a button both receivers are the button, so a hit on either counts. For a plain
  // container, which is not its own receiver, a hit on anything inside it counts.
  const Handle<SceneObject> wanted = EventSystem::ReceiverOf(&object);
  const Handle<SceneObject> receiver = EventSystem::ReceiverOf(&hit);
  const bool isInside = wanted.Get() != &object && hit.IsChildOf(&object);
  // Without the test of `wanted`, two objects with no receiver at all would pass as equal.
  if (!isInside && !(wanted && receiver == wanted)) return false;
  const Handle<Button> button = receiver ? receiver->GetComponent<Button>() : nullptr;
  // An enabled button that is not interactable refuses the press; a disabled Button component has
  // no say.
  return CanvasGroup::AllowsInteraction(hit) && !(button && button->IsEnabled() && !button->IsInteractable());
}

template <class T>
std::vector<Handle<T>> InView(const DisplayOrder& order) {
  std::vector<Handle<T>> found;
  for (const DisplayOrder::Entry& entry : order.Entries()) {
    const Handle<T> element = entry.element.As<T>();
    if (!element || entry.state.alpha <= 0 || entry.LocalToScreen().Determinant() == 0) continue;
    // A text is drawn even from a rectangle of no size.
    const Vec2 visibleSize = entry.VisibleBounds().Size();
    // A size of zero passes; only a negative one is left out.
    if (visibleSize.x >= 0 && visibleSize.y >= 0) found.push_back(element);
  }
  return found;
}

}  // namespace

Handle<SceneObject> ScreenQuery::Find(const Widget& widget) const {
  // A handle is given back as it is, even null or inactive, which is why TapPoint tests for both.
  if (const auto* object = std::get_if<Handle<SceneObject>>(&widget.name)) return *object;
  const auto matches = FindAllShown(SceneObject::Roots(), std::get<std::string>(widget.name));
  if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
  const auto pressable = std::ranges::find_if(matches, [this](auto match) { return TapPointOf(*match).has_value(); });
  return pressable != matches.end() ? *pressable : matches.front();
}

std::optional<Vec2> ScreenQuery::TapPoint(const Widget& widget) const {
  const Handle<SceneObject> object = Find(widget);
  return object && object->IsActiveInHierarchy() ? TapPointOf(*object) : std::nullopt;
}

std::vector<Handle<Text>> ScreenQuery::Texts() const {
  std::vector<Handle<Text>> texts = InView<Text>(order_);
  // InView has tested the alpha of the display entry; this tests the text's own.
  std::erase_if(texts, [](const Handle<Text>& text) { return text->GetText().empty() || text->Alpha() <= 0; });
  return texts;
}

std::vector<Handle<Button>> ScreenQuery::Buttons() const {
  return InView<Button>(order_);
}

std::optional<Vec2> ScreenQuery::TapPointOf(SceneObject& object) const {
  Rect area = Canvas::LocalToScreen(object).Bounds(object.Transform().LocalRect());
  for (const DisplayOrder::Entry& entry : order_.Entries()) {
    // Only the part inside the clip is probed, so a half-scrolled row is pressed where it shows.
    if (&entry.element->GetObject() == &object) area = area.Intersect(entry.state.clip);
  }
  // Up to 25 points, the center first. In an area at (100, 200) of size 200 by 40 the first are
  // (200, 220), (150, 220) and (250, 220). A widget uncovered only between the probes counts as
  // covered.
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = area.min + area.Size() * Vec2{x, y};
      const Handle<SceneObject> hit = order_.HitTest(point);
      if (hit && Reaches(*hit, object)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace Engine

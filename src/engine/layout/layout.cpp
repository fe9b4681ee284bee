/*
 * Collects objects whose layout is stale and lays them out in the Layout phase. MarkLayoutDirty
 * climbs through the enabled groups above an object and queues the topmost one. LayoutQueue then
 * runs Arrange down from there, widths before heights, and controllers call back into Measure,
 * FitSelf and TakesPart on the way. RebuildNow runs the same passes at once, without the queue.
 */
#include "engine/layout/layout.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_group.h"

namespace Engine {
namespace {

// ThroughGroups stops below an object without an enabled group, because MarkLayoutDirty queues
// what lies there as a tree of its own.
enum class Reach { ThroughGroups, WholeTree };

template <class T>
bool HasEnabled(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const Handle<Component>& component) {
    return component->IsEnabled() && component.GetAs<T>();
  });
}

template <class Use>
void ForEachController(const SceneObject& object, Use use) {
  // Goes by index and rereads the size, so a controller that adds a component does not invalidate
  // the loop.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    auto* controller = object.Components()[i].GetAs<LayoutController>();
    if (controller && controller->IsEnabled()) use(*controller);
  }
}

// A change matters to every group above, up to the first parent that is none.
SceneObject& TopOfLayout(SceneObject& object) {
  SceneObject* parent = object.Parent().Get();
  return parent && HasEnabled<LayoutGroup>(*parent) ? TopOfLayout(*parent) : object;
}

void Arrange(const SceneObject& object, Axis axis, Reach reach) {
  Layout::FitSelf(object, axis);
  ForEachController(object, [axis](LayoutController& controller) { controller.ArrangeChildren(axis); });
  if (reach == Reach::ThroughGroups && !HasEnabled<LayoutGroup>(object)) return;
  // Iterates over a copy, since controllers further down may change the list of children.
  for (const Handle<SceneObject>& child : std::vector(object.Children())) {
    if (child && child->IsActiveSelf()) Arrange(*child, axis, reach);
  }
}

class LayoutQueue {
 public:
  LayoutQueue() {
    FrameLoop::AddHook(Phase::Layout, [this] { Flush(); });
  }

  void Add(SceneObject& top) {
    if (&top != current_.Get() && queued_.emplace(&top).second) order_.emplace_back(&top);
  }

  // Needs a live `top`. The horizontal pass may destroy it, hence the check before the vertical
  // one.
  void Rebuild(Handle<SceneObject> top, Reach reach) {
    ++rebuilds;
    Arrange(*top, Axis::Horizontal, reach);
    if (top) Arrange(*top, Axis::Vertical, reach);
  }

  uint64_t rebuilds = 0;

 private:
  // Resizing one tree can dirty another inside it. The limit keeps two that fight from hanging the frame.
  static constexpr int kMostRounds = 8;

  void Flush() {
    for (int round = 0; round < kMostRounds && !order_.empty(); ++round) {
      // Takes the whole list, so trees marked during this round wait for the next. What is left
      // after the last round stays queued for the next flush.
      for (const Handle<SceneObject>& top : std::exchange(order_, {})) {
        // Leaves the set before its rebuild, so that a tree laid out later in the round can queue
        // it again.
        queued_.erase(top);
        if (!top || !top->IsActiveInHierarchy()) continue;
        current_ = top;
        Guard([&] { Rebuild(top, Reach::ThroughGroups); });
        current_ = nullptr;
      }
    }
  }

  std::vector<Handle<SceneObject>> order_;
  std::unordered_set<Handle<SceneObject>> queued_;
  Handle<SceneObject> current_;  // Its own resizing must not queue it again.
};

// One size as the sources of an object vote on it.
struct Vote {
  // Sizes 30 and 50 at priority 0 give 50, and a 20 at priority 1 then replaces it. A negative
  // size casts no vote, so it does not shut out lower priorities.
  void Cast(float size, int sourcePriority) {
    if (size < 0 || sourcePriority < priority) return;
    value = sourcePriority > priority ? size : std::max(value, size);
    priority = sourcePriority;
  }

  float value = 0;
  int priority = std::numeric_limits<int>::min();
};

}  // namespace

// A text in a row in a column queues the column. Under a plain parent it queues itself, and only
// if it has an enabled controller.
void MarkLayoutDirty(SceneObject& object) {
  if (!object.IsActiveInHierarchy()) return;
  SceneObject& top = TopOfLayout(object);
  if (HasEnabled<LayoutController>(top)) Global<LayoutQueue>().Add(top);
}

namespace Layout {

void RebuildNow(Handle<SceneObject> object) {
  Global<LayoutQueue>().Rebuild(object, Reach::WholeTree);
}

LayoutSizes Measure(const SceneObject& object, Axis axis) {
  Vote min;
  Vote preferred{.value = -1};
  Vote flexible;
  for (const Handle<Component>& component : object.Components()) {
    auto* source = component.GetAs<LayoutSource>();
    if (!source || !component->IsEnabled()) continue;
    const LayoutSizes sizes = source->Measure(axis);
    min.Cast(sizes.min, source->LayoutPriority());
    preferred.Cast(sizes.preferred, source->LayoutPriority());
    flexible.Cast(sizes.flexible, source->LayoutPriority());
  }
  // A positive minimum also stands in for a missing preferred size: 40 and -1 give 40, while 0 and
  // -1 leave the -1 for callers to see.
  return {min.value, min.value > 0 ? std::max(min.value, preferred.value) : preferred.value, flexible.value};
}

bool FitSelf(const SceneObject& object, Axis axis) {
  bool fitted = false;
  // `|=` does not short-circuit, so the remaining controllers still run after one has answered
  // true.
  ForEachController(object, [&](LayoutController& controller) { fitted |= controller.FitSelf(axis); });
  return fitted;
}

bool TakesPart(const SceneObject& object) {
  if (!object.IsActiveSelf()) return false;
  const Handle<LayoutElement> element = object.GetComponent<LayoutElement>();
  return !element || !element->IsEnabled() || !element->IgnoresLayout();
}

uint64_t RebuildCount() {
  return Global<LayoutQueue>().rebuilds;
}

}  // namespace Layout
}  // namespace Engine

// The elements of all enabled canvases as they lie on the screen now, from the back to the front.
#pragma once

#include <vector>

#include "engine/canvas/canvas_element.h"

namespace Engine {

class DisplayOrder {
 public:
  struct Entry {
    Affine LocalToScreen() const { return state.worldToScreen * element->Transform().LocalToWorld(); }
    // What the masks leave of its rectangle, in screen points.
    Rect VisibleBounds() const {
      return LocalToScreen().Bounds(element->Transform().LocalRect()).Intersect(state.clip);
    }

    Handle<CanvasElement> element;
    CanvasState state;
  };

  DisplayOrder();

  const std::vector<Entry>& Entries() const { return entries_; }

  // The object of the frontmost tap target there; null when there is none.
  Handle<SceneObject> HitTest(Vec2 screenPoint) const;

 private:
  void Collect(const SceneObject& object, CanvasState state);

  std::vector<Entry> entries_;
};

}  // namespace Engine

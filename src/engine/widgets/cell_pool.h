// Copies of one prototype that a list takes for the rows in view and gives back when they leave it.
#pragma once

#include <deque>

#include "engine/scene/scene_object.h"

namespace Engine {

class CellPool {
 public:
  // An active cell under `parent`. Cells come back in the order given, so rebinding a list leaves each in its place.
  Handle<SceneObject> Take(const SceneObject& prototype, Handle<SceneObject> parent);
  // The cell stays active until HideSpares, so one that is taken again at once never blinks.
  void GiveBack(Handle<SceneObject> cell) { justReturned_.push_back(cell); }
  void HideSpares();

 private:
  std::deque<Handle<SceneObject>> justReturned_;
  std::deque<Handle<SceneObject>> hidden_;
};

}  // namespace Engine

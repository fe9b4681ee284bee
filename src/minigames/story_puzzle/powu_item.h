// An item of the story puzzle. It is dragged from its slot onto a character, who takes it or lets it go back.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/touch_area.h"
#include "engine/input/pointer_event.h"
#include "game/namespace.h"

namespace Game {

class EventBehaviour;

class PowuItem : public TouchArea, public PointerHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }

  std::vector<std::string> targets;  // the characters' names, in the order they are tried
  std::string tarAnimParm;           // the event that it carries
  MORVATH_COMPONENT(TouchArea, targets, tarAnimParm)

 private:
  void OnStart() override { parentOriTs_ = GetObject().Parent(); }
  SceneObject& Level() const;
  Handle<EventBehaviour> TargetAt(Vec2 worldPoint) const;

  Handle<SceneObject> parentOriTs_;
  bool isHeld_ = false;
};

}  // namespace Game

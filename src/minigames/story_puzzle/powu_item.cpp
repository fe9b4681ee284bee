/*
 * Lets an item follow the pointer and, on release, offers its event to the character under it. The
 * item returns to its slot before the offer, so a refusal needs no further work, while acceptance
 * hides it.
 */
#include "minigames/story_puzzle/powu_item.h"

#include "minigames/story_puzzle/characters/event_behaviour.h"
#include "minigames/story_puzzle/mini_game_level.h"

namespace Game {

void PowuItem::OnPointerDown(const PointerEvent& /*event*/) {
  isHeld_ = true;
  // As the level's last child it is drawn above everything else.
  GetObject().SetParent(&Level(), Keep::WorldPlacement);
}

void PowuItem::OnDrag(const PointerEvent& event) {
  if (isHeld_) Transform().SetLocalPosition(event.LocalPosition(Level().Transform()));
}

void PowuItem::OnPointerUp(const PointerEvent& event) {
  isHeld_ = false;
  // Read this before the item goes back, or the test would use the slot's position instead of the
  // drop's.
  const Vec2 dropPoint = Transform().WorldPosition();
  GetObject().SetParent(parentOriTs_, Keep::WorldPlacement);
  Transform().SetAnchoredPosition({});
  // A result panel may have come up while the item was held.
  if (event.canceled || Level().GetComponent<MiniGameLevel>()->ShowsResult()) return;
  const Handle<EventBehaviour> target = TargetAt(dropPoint);
  if (target && target->CheckState(tarAnimParm)) SetActive(false);
}

SceneObject& PowuItem::Level() const {
  return GetObject().GetComponentInParent<MiniGameLevel>()->GetObject();
}

Handle<EventBehaviour> PowuItem::TargetAt(Vec2 worldPoint) const {
  const auto present = Level().GetComponentsInChildren<EventBehaviour>();
  // Names form the outer loop, so where two characters overlap, the one named earlier in targets
  // wins.
  for (const std::string& name : targets) {
    for (const Handle<EventBehaviour>& character : present) {
      if (character->Name() == name && character->Transform().WorldBounds().Contains(worldPoint)) return character;
    }
  }
  return nullptr;
}

}  // namespace Game

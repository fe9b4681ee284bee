// Fades, locks or lets taps through a whole tree of widgets.
#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

class CanvasGroup : public CanvasElement {
 public:
  // False when a group on or above `object` is not interactable.
  static bool AllowsInteraction(const SceneObject& object);

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { Change(alpha_, std::clamp(alpha, 0.0F, 1.0F)); }

  // A group that is clear or not interactable still keeps taps from what lies under it.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksTaps() const { return blocksTaps_; }
  void SetBlocksTaps(bool blocks) { blocksTaps_ = blocks; }

  void Affect(CanvasState& state) const override;

  MORVATH_COMPONENT(CanvasElement, alpha_, interactable_, blocksTaps_)

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksTaps_ = true;
};

}  // namespace Engine

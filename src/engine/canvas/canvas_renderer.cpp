#include "engine/canvas/canvas_renderer.h"

#include "engine/canvas/display_order.h"
#include "engine/core/log.h"
#include "engine/render/damage.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace Engine {

bool CanvasRenderer::Draw() {
  const PixelRect bounds = renderer_.Bounds();
  const uint64_t sceneRevision = SceneObject::VisibleRevision();
  if (drawn_ && drawn_->bounds != bounds) Invalidate();
  if (drawn_ && drawn_->sceneRevision == sceneRevision) return false;

  BuildList();
  const uint64_t generation = renderer_.Atlas().Reuses();
  // The pixels on the target are those of the last list, unless the atlas gave some of its areas other pictures since.
  const bool isOnTarget = drawn_ && drawn_->atlasGeneration == generation;
  drawn_ = {sceneRevision, generation, bounds};
  std::swap(shown_, next_);
  if (!isOnTarget) {
    renderer_.Draw(shown_);
    return true;
  }
  // Much that changes is out of sight, such as an animation on a covered screen.
  std::vector<PixelRect> damage = FindDamage(next_, shown_, bounds);
  if (damageFilter_) damageFilter_(damage);
  if (damage.empty()) return false;
  renderer_.Redraw(shown_, damage);
  return true;
}

void CanvasRenderer::BuildList() {
  const PixelRect bounds = renderer_.Bounds();
  renderer_.Atlas().BeginFrame();
  next_.Clear();
  Painter painter(next_, renderer_.Atlas(), Viewport::Fit(bounds.width, bounds.height));
  const DisplayOrder order;
  for (const DisplayOrder::Entry& entry : order.Entries()) {
    if (!entry.element || entry.state.alpha <= 0 || entry.state.clip.IsEmpty()) continue;
    painter.Begin(entry.LocalToScreen(), entry.state.alpha, entry.state.clip);
    Guard([&] { entry.element->Paint(painter); });
  }
}

}  // namespace Engine

#include "engine/canvas/canvas_renderer.h"

#include "engine/canvas/display_order.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace Engine {

bool CanvasRenderer::Draw() {
  const PixelRect bounds = renderer_.Bounds();
  const uint64_t sceneRevision = SceneObject::VisibleRevision();
  if (drawn_ && drawn_->bounds != bounds) Invalidate();
  if (drawn_ && drawn_->sceneRevision == sceneRevision) return false;

  BuildList();
  // Much that changes is out of sight, such as an animation on a covered screen.
  const bool looksTheSame = drawn_ && drawn_->atlasRevision == renderer_.Atlas().Revision() && next_ == shown_;
  drawn_ = {sceneRevision, renderer_.Atlas().Revision(), bounds};
  if (looksTheSame) return false;
  std::swap(shown_, next_);
  renderer_.Draw(shown_);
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

/*
 * Draws the damaged areas over the last picture, reads it back, then draws the same list whole and
 * compares the two row by row. The whole drawing stays in the renderer for the next frame to build
 * on.
 */
#include "engine/harness/redraw_check.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/scene/scene_object.h"

namespace Engine {

std::optional<std::string> RedrawCheck::Check() {
  // An empty checkedRevision_ is less than any revision and equal to none, so the first call skips
  // Invalidate and does compare.
  const uint64_t revision = SceneObject::VisibleRevision();
  // A new run counts from the start again.
  if (checkedRevision_ > revision) screen_.Invalidate();
  CanvasRenderer::Damage damage = screen_.Update();
  if (damageFilter_ && !damage.isWhole) damageFilter_(damage.areas);
  if (damage.isWhole) {
    renderer_.Draw(screen_.LastDrawList());
  } else if (!damage.areas.empty()) {
    renderer_.Redraw(screen_.LastDrawList(), damage.areas);
  }
  // Nothing in sight changed, so neither could the picture.
  if (checkedRevision_ == revision) return std::nullopt;
  // Stored before the comparison, so a wrong frame is reported once, not again while nothing
  // changes.
  checkedRevision_ = revision;
  ++compared_;
  if (const std::optional<std::string> stale = screen_.StaleElement()) {
    return fmt::format("{} kept quads from the frame before that it no longer paints", *stale);
  }
  const Bitmap drawn = renderer_.ReadPixels();
  renderer_.Draw(screen_.LastDrawList());
  const Bitmap whole = renderer_.ReadPixels();
  const size_t row = drawn.width * sizeof(Color32);
  for (int y = 0; y < drawn.height; ++y) {
    if (std::memcmp(&drawn.pixels[y * drawn.width], &whole.pixels[y * drawn.width], row) != 0) {
      return fmt::format("A frame drawn where it changed differs from the whole frame drawn afresh, first in row {}",
                         y);
    }
  }
  return std::nullopt;
}

}  // namespace Engine

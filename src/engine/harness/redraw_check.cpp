#include "engine/harness/redraw_check.h"

#include <cstring>

#include "engine/scene/scene_object.h"

namespace Engine {

std::optional<int> RedrawCheck::Check() {
  const uint64_t revision = SceneObject::VisibleRevision();
  // A new run counts from the start again.
  if (checkedRevision_ > revision) screen_.Invalidate();
  screen_.Draw();
  // Nothing in sight changed, so neither could the picture.
  if (checkedRevision_ == revision) return std::nullopt;
  checkedRevision_ = revision;
  ++compared_;
  const Bitmap drawn = renderer_.ReadPixels();
  renderer_.Draw(screen_.LastDrawList());
  const Bitmap whole = renderer_.ReadPixels();
  const size_t row = drawn.width * sizeof(Color32);
  for (int y = 0; y < drawn.height; ++y) {
    if (std::memcmp(&drawn.pixels[y * drawn.width], &whole.pixels[y * drawn.width], row) != 0) return y;
  }
  return std::nullopt;
}

}  // namespace Engine

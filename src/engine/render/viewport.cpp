/*
 * Takes the smaller of the two ratios, so the whole screen fits and any space left over is split
 * between both sides.
 */
#include "engine/render/viewport.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Viewport Viewport::Fit(int displayWidth, int displayHeight) {
  // Keeps an empty display from giving a scale of zero.
  const float scale =
      std::min(std::max(displayWidth, 1) / Screen::kWidth, std::max(displayHeight, 1) / Screen::kHeight);
  const auto width = static_cast<int>(std::lround(Screen::kWidth * scale));
  const auto height = static_cast<int>(std::lround(Screen::kHeight * scale));
  return {{(displayWidth - width) / 2, (displayHeight - height) / 2, width, height}, scale};
}

}  // namespace Engine

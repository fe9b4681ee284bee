// The colour codes of the item qualities, for rich text.
#pragma once

#include <string>

#include "config/core/quality.h"

namespace Tavix {

namespace ColorString {

inline constexpr char blackColor[] = "#3A3A3A";
inline constexpr char redColor[] = "#FF4343";
inline constexpr char yellowColor[] = "#E5890A";
inline constexpr char purpleColor[] = "#9C4BE5";
inline constexpr char blueColor[] = "#459DD0";
inline constexpr char grayColor[] = "#A9B1BA";

// A is purple, S yellow and SS red. Any other quality, even a value outside the enum, gets blue,
// so a new quality shows as blue until it has a case here. Black and gray are never returned.
inline std::string GetColorStringByQuality(cfg::TypeQuality quality) {
  switch (quality) {
    case cfg::TypeQuality::A:
      return purpleColor;
    case cfg::TypeQuality::S:
      return yellowColor;
    case cfg::TypeQuality::SS:
      return redColor;
    default:
      return blueColor;
  }
}

}  // namespace ColorString

}  // namespace Tavix

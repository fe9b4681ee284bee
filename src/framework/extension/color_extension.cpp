#include "framework/extension/color_extension.h"

#include <fmt/format.h>

namespace Tavix::ColorExtension {

std::string ToHtmlStringRGB(Color color) {
  const Color32 bytes = color.ToBytes();
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

std::string ToHtmlStringRGBA(Color color) {
  return fmt::format("{}{:02X}", ToHtmlStringRGB(color), color.ToBytes().a);
}

}  // namespace Tavix::ColorExtension

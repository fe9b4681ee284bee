// The digest by which downloaded content is checked.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

// 64 lower-case digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace Engine

// The four passes, which are known by their number.
#pragma once

#include <optional>
#include <string_view>

#include "config/feature/mall_package.h"

namespace Game::VipPass {

inline constexpr int Weekly = 0;
inline constexpr int Monthly = 1;
inline constexpr int Seasonal = 2;
inline constexpr int Permanent = 3;
inline constexpr int Count = 4;

const cfg::Mall::CardMallCfg& Row(int pass);
// Nothing for a package that is no pass.
std::optional<int> OfPackage(std::string_view packageId);

}  // namespace Game::VipPass

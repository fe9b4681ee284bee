#pragma once

namespace Game {

// The most, in percent, that WuliI, FaShuI and FinI take off the damage.
inline constexpr int kReductionCap = 80;

}  // namespace Game

// The values of ItemCfg::Type for what a life holds. The first four are also the tabs of the life's bag.
#pragma once

namespace Game::ItemType {

inline constexpr int Soul = 1;  // in the home bag, a soul's fragment
inline constexpr int Technique = 2;
inline constexpr int Formation = 3;
inline constexpr int Talisman = 4;
inline constexpr int Elixir = 5;

}  // namespace Game::ItemType

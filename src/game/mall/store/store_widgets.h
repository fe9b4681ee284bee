// What the store's screens have in common.
#pragma once

#include "game/mall/mall_item_data.h"
#include "ui/screen.h"

namespace Game {

// "免费", "6元", or the amount of the store's currency.
std::string PriceText(const MallItemData& goods);
// Red when the player holds less than `cost` of the store's currency.
std::string ColoredCost(int cost, MallType store);
// The count reads "×3".
void ShowGoods(ItemCell& cell, const cfg::item::Simple& goods);
// Hidden for a store that takes real money.
void ShowCurrencyIcon(Handle<Image> icon, MallType store);

// Writes the time until the store's next restock. When that has come it restocks the store, and answers true.
bool CountDownToRestock(Handle<Text> timeText, MallType store);

}  // namespace Game

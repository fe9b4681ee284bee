// An item in the account's bag, the items that rules single out, and the events of the bag.
#pragma once

#include <string_view>

#include "config/core/item.h"
#include "game/namespace.h"

namespace Game {

struct Item {
  int ID = 0;
  const cfg::item::ItemCfg* Cfg = nullptr;
  int LeftNum = 0;
};

// The values of ItemCfg::BagType.
inline constexpr int OutsideBag = 1;
inline constexpr int InsideBag = 2;

// Account values that are held as items. These are always in the bag, if only with a count of 0.
namespace ItemFlag {
inline constexpr std::string_view LingYu = "LingYu";
inline constexpr std::string_view JiFen = "JiFen";
inline constexpr std::string_view Money = "money";
inline constexpr std::string_view Power = "power";
inline constexpr std::string_view Soul = "soul";
inline constexpr std::string_view Lucky = "Lucky";
}  // namespace ItemFlag

// The universal voucher, which stands in for an advertisement.
inline constexpr int kVoucherItemId = 10009;

// A count changed; `Type` is that of the item's row.
struct ItemTypeEvent {
  int Type = 0;
};

struct MoneyAcquireEvent {
  int Amount = 0;
};

struct MoneyCostEvent {
  int Amount = 0;
};

// The bag was loaded.
struct ItemHelperRefreshEvent {};

}  // namespace Game

// Goods as the mall's screens show them, and as the buying operations take them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/core/item.h"
#include "game/namespace.h"
#include "platform/payment/payment_types.h"

namespace Game {

enum class MallType { NU, CollectMall, LingYuMall, LimitedMall, MysteryCall, OverFlowGift, ItemBundle, RechargeMall };

struct MallItemData {
  std::optional<IAP::Item> Item;  // the product of real-money goods
  std::string Id;
  std::string Name;
  std::string GoodsResAtlas;  // with GoodsRes, a picture of the goods' own
  std::string GoodsRes;
  std::string Desc;  // the title on its cell
  int Price = 0;     // what is charged: units of the store's currency, or cents
  std::vector<cfg::item::Simple> RewardList;
  std::string DiscountRes;  // empty unless discounted
  int DiscountPrice = 0;
  int RestrictionsNum = 0;           // purchases a period; below 1 there is no limit
  int CurRestrictionsNum = 0;        // purchases left when the list was built
  MallType mallType = MallType::NU;  // set by the three stores only
  cfg::TypeQuality Quality{};
  std::string ProductId;
  double UnixTime = 0;
  std::string PackageId;
};

using RechargeItemData = MallItemData;

// One row of the level pass.
struct UpgradeRewardInfo {
  int TargetLevel = 0;
  bool IsGetBasic = false;
  bool IsGetExtra = false;
};

// "6元", "6.48元"
std::string YuanText(int cents);

}  // namespace Game

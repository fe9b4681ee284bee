// The mall's screens and their parameter records, for whoever opens them.
#pragma once

#include "config/feature/lucky.h"
#include "config/feature/mall_shelf.h"
#include "game/mall/mall_item_data.h"
#include "ui/core/views.h"

namespace Game {

class CardView;
class LuckyView;
class OverChargeView;
class OverFlowGiftView;
class PushGiftListView;
class RechargeView;
class SkipAdBundleView;
class UpgradeRewardView;

class StoreMainView;
struct StoreMainViewParam : UIViewParam {
  static constexpr int kCollectTab = 0;
  static constexpr int kLingYuTab = 1;
  static constexpr int kLimitedTab = 2;  // only while payment is on

  int TabType = kCollectTab;
};

class ActivityMainView;
struct ActivityMainViewParam : UIViewParam {
  int TabType = 0;
  bool IsShowBg = true;  // without its background and top bar it is a pop-up
};

class LimitedMallView;
struct LimitedMallViewParam : UIViewParam {
  static constexpr int kOffersPage = 0;  // a page of the store
  static constexpr int kBoxesPage = 1;   // a screen of its own

  int CurIndex = kOffersPage;
};

class SkipAdConsumeView;
struct SkipAdConsumeViewParam : UIViewParam {
  std::string IntroContent;
  int MaxConsumeAmount = 0;
  // Gets the number chosen. Does that many and spends as many cards, or, when that many cannot be done any more,
  // neither, and answers false.
  Delegate<bool(int)> OnConfirm;
};

class BundleView;
struct BundleViewParam : UIViewParam {
  cfg::BundleType BundleType{};
};

class PushGiftView;
struct PushGiftViewParam : UIViewParam {
  MallItemData Data;
};

class LuckyPoolDetailView;
struct LuckyPoolDetailViewParam : UIViewParam {
  std::vector<const cfg::Lucky::LuckyItemCfg*> LuckyItemCfgs;
};

class PaySelectView;
struct PaySelectViewParam : UIViewParam {
  Action<> CallBack;  // runs once a channel is chosen
};

}  // namespace Game

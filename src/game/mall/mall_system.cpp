/*
 * Sets up the mall at start-up and answers lookups of goods, packages and prices from the config
 * tables. OnInit fetches the model first, since restocking and the hooks given to the user system
 * read it. Prices come from a package's product row, and that price together with the product id
 * finds the matching payout of the payment platform.
 */
#include "game/mall/mall_system.h"

#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/state/user/user_system.h"
#include "platform/payment/payment_manager.h"
#include "ui/dialogs/dialogs.h"

namespace Game {

void MallSystem::OnInit() {
  model_ = &GetModel<MallModel>();
  const double now = TimeUtil::CurrentUnixTime();
  for (const MallType store : {MallType::CollectMall, MallType::LingYuMall, MallType::LimitedMall}) {
    // An empty store is filled even if no restock is due, as on a first start, because the keys of
    // its map are the goods on sale. StoreDict cannot be null for these three kinds.
    if (IsRestockDue(store, now) || model_->StoreDict(store)->empty()) Restock(store);
  }
  RegisterDelivery();
  // The pass is checked whenever the hook is called, so one bought or expired during play counts
  // without setting it again.
  GetSystem<UserSystem>().hasWeeklyPass = {WatchLife(), [this] { return model_->NewVIPStatus(VipPass::Weekly); }};
  GetSystem<UserSystem>().extraQuickRepetitions = {this, &MallSystem::GetAddQuickRepetitions};
}

const cfg::Mall::CollectMallCfg* MallSystem::GetCollectMallCfgById(const std::string& id) {
  return ConfigManager::Tables().CollectMall.GetOrDefault(id);
}

const cfg::Mall::LingYuMallCfg* MallSystem::GetLingYuMallCfgById(const std::string& id) {
  return ConfigManager::Tables().LingYuMall.GetOrDefault(id);
}

const cfg::Mall::LimitedMallCfg* MallSystem::GetLimitedMallCfgById(const std::string& id) {
  return ConfigManager::Tables().LimitedMall.GetOrDefault(id);
}

const cfg::Mall::RechargeCfg* MallSystem::GetRechargeCfgById(const std::string& id) {
  return ConfigManager::Tables().Recharge.GetOrDefault(id);
}

const cfg::MallItemCfg& MallSystem::GetMallItemCfg(const std::string& packageId) {
  return ConfigManager::Tables().MallItem.Get(packageId);
}

int MallSystem::PriceOf(const std::string& packageId) {
  const cfg::Mall::ProductCfg* product = GetMallItemCfg(packageId).ProductId_Ref;
  // A package may lack a product; throwing here keeps such a package from passing as one that
  // costs 0.
  if (!product) throw std::out_of_range(fmt::format("the package {} has no product", packageId));
  return product->Cents;
}

std::optional<IAP::Item> MallSystem::FindProduct(const std::string& packageId, const std::string& productId) {
  const int cents = PriceOf(packageId);
  for (const IAP::Item& product : PaymentManager::Payouts()) {
    // Both have to match: with the same product id at 600 and 3000 cents, a package priced 600
    // gets only the first. Without a match the result is empty.
    if (product.cents == cents && product.productId == productId) return product;
  }
  return std::nullopt;
}

// The dialog credits them.
void MallSystem::onGetReward(Rewards rewards) {
  if (!rewards.empty()) ShowGains({.items = std::move(rewards)});
}

}  // namespace Game

#include "game/boot/game_start.h"

#include "engine/core/wait.h"
#include "game/boot/vand_architecture.h"
#include "game/hub/hub_screens.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/hub/welkin/welkin_system.h"
#include "game/items/bag/item_bag_system.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/settlement/settlement_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/mall/mall_system.h"
#include "game/mall/push/push_card_system.h"
#include "game/mall/push/push_gift_system.h"
#include "game/progression/red_dots/red_dot_system.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/user/user_system.h"
#include "game/state/user/voucher.h"
#include "minigames/mini_games.h"
#include "platform/payment/payment_manager.h"
#include "platform/payment/payment_sheet_view.h"
#include "platform/sdk_helper.h"
#include "storage/storage_manager.h"
#include "ui/core/views.h"
#include "ui/dialogs/item_bag.h"

namespace Game::GameStart {
namespace {

// Gives the lower layers what they need of the game.
void ConnectServices() {
  ItemBag& bag = ItemBag::Instance();
  bag.add = [](int id, int count) { ItemHelper::AddItem(id, count, false); };
  bag.save = &ItemHelper::SaveData;
  bag.keep = &StorageManager::Keep;
  bag.drawRandomItems = &ItemBagSystem::GetRandomItems;
  bag.ownedCount = [](int id) {
    const Item* item = ItemHelper::GetItem(id);
    return item ? std::optional(item->LeftNum) : std::nullopt;
  };

  SDKHelper::SetVoucherPayment(&PayWithVoucher);
  PaymentManager::Init();
  PaymentManager::RegisterProvider(PayChannel::QuickPay, &PaymentSheetView::Ask);
}

// A continued life is restored in this order: its attributes and age, the holdings of the models, which register
// themselves as the container starts them, and last what builds on both.
void BuildState() {
  ItemHelper::Init();
  GameStorageSystem::Register(&UserDataManager::Instance());
  CurrentLife().Init();
  VandArchitecture::Interface();
  RegisterLifeRunStorage();
  CurrentLife().ResetValue();
}

// Loading is too quick for the title to be read, so the bar takes a second to fill.
Task<> LingerOnTheTitle(Action<float> onProgress) {
  constexpr double kSeconds = 1;
  const double start = Time::Real();
  while (Time::Real() - start < kSeconds) {
    onProgress(static_cast<float>((Time::Real() - start) / kSeconds));
    co_await NextFrame();
  }
  onProgress(1);
}

// The order matters: later steps read what earlier ones have credited or unlocked.
void StartFeatures() {
  SettlementSystem::CreditUnclaimedRewards();
  GetSystem<VitalSpiritSystem>().ChangeData();
  GetModel<UserModel>().InitPower();
  GetSystem<TaskSystem>().Check();
  GetSystem<WelkinSystem>().WelkinNodeInit();
  GetSystem<PushGiftSystem>().FirstCheckPushGift();
  GetSystem<RedDotSystem>().Register();
  GetSystem<VitalSpiritSystem>().InitEvent();
}

Task<> OpenHome() {
  if (GetSystem<PushCardSystem>().DoAction()) co_return;
  co_await OpenView<VitalSpiritView>();
  GetSystem<MallSystem>().OpenBundleView();
}

}  // namespace

Task<> OnStart(Action<float> onProgress, std::optional<std::uint64_t> seed) {
  // In memory only, until the start has succeeded.
  const bool isSeedNew = RuleStreams::Settle(seed);
  ConnectServices();
  BuildState();
  ConnectMiniGames();

  PlotManager::MakeFullPlot();

  co_await LingerOnTheTitle(onProgress);
  {
    // Home's pictures and template each load in a frame of their own, which need not wait for the frame rate.
    const FrameLoop::Hurry hurry;
    StartFeatures();
    // The start has succeeded, so it may write. A seed that this start gave the account is on the disk before the
    // first screen, which may draw from it.
    if (isSeedNew) {
      StorageManager::HoldWritesWhile({});
      co_await StorageManager::Keep();
    }
    co_await OpenHome();
  }

  PaymentManager::RecoverUnfinished();
  StorageManager::SaveData(true);
  GetSystem<UserSystem>().GetOverChargeValue(true);
}

}  // namespace Game::GameStart

// What the player is shown of an outcome that gives or takes waits for the disk: on one that answers nothing, however
// long the game waits, the screen says so and shows nothing of the outcome; a kill then undoes it whole, and once the
// disk answers, it is shown.
#include "game/hub/hub_screens.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/liferun/settlement/settlement_system.h"
#include "game/liferun/start/assign_attr_view.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/mall/lucky/lucky_result_view.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/lucky/lucky_view.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_model.h"
#include "game/state/user/user_system.h"
#include "mall_test.h"
#include "storage/storage_manager.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

class KeptOutcomeTest;

struct Outcome {
  std::string name;
  void (*begin)(KeptOutcomeTest&);  // on an account that has just started, once the disk has stopped
  bool (*isShown)(const KeptOutcomeTest&);
  bool (*isUndone)();                           // after a kill and a start
  void (*prepare)(KeptOutcomeTest&) = nullptr;  // while the disk still answers
};

// What the account held before the outcome, and what the stores' screens and the toasts have said since.
struct Before {
  int currency = 0;
  int vouchers = 0;
  bool isAnnounced = false;
  std::vector<std::string> toasts;
};
Before before;

bool IsToasted(std::string_view text) {
  return std::ranges::any_of(before.toasts,
                             [text](const std::string& toast) { return toast.find(text) != std::string::npos; });
}

class KeptOutcomeTest : public MallTest, public testing::WithParamInterface<Outcome> {
 public:
  using MallTest::Click;
  using MallTest::ClickText;
  using MallTest::Count;
  using MallTest::kLingYu;
  using MallTest::Open;
  using MallTest::Shows;
  using MallTest::StepSeconds;

  // A store's screen with enough of its currency for one purchase or one restock.
  void OpenStore(int tab, MallType store) {
    const int currency = ItemHelper::GetItemByFlag(MallSystem::CurrencyOf(store))->ID;
    SetCount(currency, 10'000);
    before = {.currency = Count(currency)};
    Open<StoreMainView>(StoreMainViewParam{.TabType = tab});
    StepSeconds(0.5);
    RegisterEvent<MallRefreshEvent>([](const MallRefreshEvent&) { before.isAnnounced = true; });
  }
  static bool IsStoreUndone(MallType store) {
    return Count(ItemHelper::GetItemByFlag(MallSystem::CurrencyOf(store))->ID) == before.currency;
  }

  // Advertisements are paid by a voucher, of which the account has one, and nothing is asked.
  void PayByVoucher() {
    SetSwitches({.freeAd = false});
    ItemHelper::AddItem(kVoucherItemId, 1);
    GetModel<UserModel>().AutoSkipAd = true;
    before = {.vouchers = Count(kVoucherItemId)};
    RegisterEvent<ToastShownEvent>([](const ToastShownEvent& toast) { before.toasts.push_back(toast.content); });
  }

  // A life of the main story that has ended with goods, paid for by a voucher and with nothing asked.
  void EndALife() {
    PayByVoucher();
    CloseView<VitalSpiritView>();
    PlotManager::Instance().PlotType = PLOTTYPE::PlotType1;
    CurrentLife().SetLifeCurr(60);
    GameStorageSystem::SaveData();
    StaticHelper::DeadAction(false);
    StepSeconds(1);
    // The mall makes an offer after a death.
    if (!IsTopView<FinishView>()) GetTopView()->Close();
    ASSERT_TRUE(WaitUntil(&IsTopView<FinishView>));
    ASSERT_TRUE(GetSystem<SettlementSystem>().IsHasGoods());
  }
};

const Outcome kOutcomes[] = {
    {.name = "free_draw",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Open<LuckyView>();
           test.Click("LuckyView/oneBtn");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsViewOpen<LuckyResultView>(); },
     .isUndone = [] { return GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId); }},
    {.name = "purchase",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Open<RechargeView>();
           test.ClickText("6元");
           test.Click("PaymentSheetView/confirmButton");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsViewOpen<GainsDialogView>(); },
     .isUndone = [] { return KeptOutcomeTest::Count(KeptOutcomeTest::kLingYu) == 0; }},
    {.name = "soul_offer",
     .begin = [](KeptOutcomeTest& test) { test.Open<AssignAttrView>(); },
     // Looked for in its own screen, which 正在保存… covers while the disk does not answer.
     .isShown =
         [](const KeptOutcomeTest&) {
           const Handle<AssignAttrView> view = GetSingletonView<AssignAttrView>();
           return view && view->IsOpen() && view->ui->SoulContent->Count() > 0;
         },
     .isUndone = [] { return KeptSoulOffer().empty(); }},
    {.name = "claim",
     .begin = [](KeptOutcomeTest&) { ShowGains({.items = {{KeptOutcomeTest::kLingYu, 7}}}); },
     .isShown = [](const KeptOutcomeTest& test) { return test.Shows("x7"); },
     .isUndone = [] { return KeptOutcomeTest::Count(KeptOutcomeTest::kLingYu) == 0; }},
    // Goes home with the goods multiplied; a kill before leaves the voucher, and the settlement's choice is offered.
    {.name = "multiplied_settlement",
     .begin = [](KeptOutcomeTest& test) { test.Click("FinishView/buttonThreeTimes"); },
     .isShown = [](const KeptOutcomeTest&) { return !IsViewOpen<FinishView>(); },
     .isUndone =
         [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers && IsViewOpen<CommonSelectView>(); },
     .prepare = [](KeptOutcomeTest& test) { test.EndALife(); }},
    {.name = "points_purchase",
     .begin = [](KeptOutcomeTest& test) { test.Click("GridView/0/BuyBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return before.isAnnounced; },
     .isUndone = [] { return KeptOutcomeTest::IsStoreUndone(MallType::CollectMall); },
     .prepare = [](KeptOutcomeTest& test) { test.OpenStore(StoreMainViewParam::kCollectTab, MallType::CollectMall); }},
    {.name = "jade_purchase",
     .begin = [](KeptOutcomeTest& test) { test.Click("GridView/0/BuyBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return before.isAnnounced; },
     .isUndone = [] { return KeptOutcomeTest::IsStoreUndone(MallType::LingYuMall); },
     .prepare = [](KeptOutcomeTest& test) { test.OpenStore(StoreMainViewParam::kLingYuTab, MallType::LingYuMall); }},
    {.name = "points_restock",
     .begin = [](KeptOutcomeTest& test) { test.Click("RefreshBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return before.isAnnounced; },
     .isUndone = [] { return KeptOutcomeTest::IsStoreUndone(MallType::CollectMall); },
     .prepare = [](KeptOutcomeTest& test) { test.OpenStore(StoreMainViewParam::kCollectTab, MallType::CollectMall); }},
    {.name = "jade_restock",
     .begin = [](KeptOutcomeTest& test) { test.Click("RefreshBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return before.isAnnounced; },
     .isUndone = [] { return KeptOutcomeTest::IsStoreUndone(MallType::LingYuMall); },
     .prepare = [](KeptOutcomeTest& test) { test.OpenStore(StoreMainViewParam::kLingYuTab, MallType::LingYuMall); }},
    {.name = "stamina_for_an_ad",
     .begin = [](KeptOutcomeTest&) { GetSystem<UserSystem>().WatchAdForPower(); },
     .isShown = [](const KeptOutcomeTest&) { return IsToasted("体力恢复"); },
     .isUndone =
         [] {
           return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers &&
                  GetSystem<UserSystem>().PowerAds().left == GetSystem<UserSystem>().PowerAds().total;
         },
     .prepare = [](KeptOutcomeTest& test) { test.PayByVoucher(); }},
    {.name = "points_reset",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Click("VitalSpiritView/buttonResetAttri");
           test.Click("CommonSelectView/buttonSure");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsToasted("重置真元成功"); },
     .isUndone = [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers; },
     .prepare = [](KeptOutcomeTest& test) { test.PayByVoucher(); }},
};

TEST_P(KeptOutcomeTest, WaitsForADiskThatDoesNotAnswer) {
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "the disk answers" : "a kill");
    StartNewAccount();
    SetCount(kLingYu, 0);
    StepSeconds(1);
    if (GetParam().prepare) GetParam().prepare(*this);
    StepSeconds(1);
    StopDisk();
    GetParam().begin(*this);
    // Longer than a flush waits for the disk, and than a quit may take.
    StepSeconds(12);
    EXPECT_TRUE(Shows("正在保存…"));
    EXPECT_FALSE(GetParam().isShown(*this));
    if (answers) {
      AnswerDisk();
      EXPECT_TRUE(WaitUntil([this] { return GetParam().isShown(*this); }));
      EXPECT_TRUE(WaitUntil([this] { return !Shows("正在保存…"); }));
    } else {
      Kill();
      AnswerDisk();
      Boot();
      EXPECT_TRUE(GetParam().isUndone());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, KeptOutcomeTest, testing::ValuesIn(kOutcomes),
                         [](const auto& outcome) { return outcome.param.name; });

}  // namespace
}  // namespace Game

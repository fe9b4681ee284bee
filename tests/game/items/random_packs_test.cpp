#include "game/items/bag/item_bag_system.h"
#include "game/mall/mall_system.h"
#include "game/mall/store/store_main_view.h"
#include "game/progression/tasks/newbie_task_view.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/bag/item_helper.h"
#include "support/game_test.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/gains_dialog_view.h"

namespace Game {
namespace {

using enum cfg::TypeQuality;

constexpr int kBlindBox = 19001;      // partner gifts, in the first day's login reward and the free daily pack
constexpr int kEssencePouch = 19002;  // the essences of the treasures

struct Case {
  const char* how;
  int pack;
  int units;
  void (*receive)(class RandomPacksTest&);
};

class RandomPacksTest : public GameTest {
 protected:
  static std::vector<int> ContentsOf(int pack) { return ConfigManager::Tables().ItemRandom.Get(pack).ContentList; }

  static int HeldOf(const std::vector<int>& ids) {
    int held = 0;
    for (const int id : ids) held += ItemHelper::GetCount(id);
    return held;
  }

  // What the open gains dialog shows.
  std::vector<ItemGainsData> Shown() {
    const auto shown = [] {
      const auto* dialog = GetTopView().GetAs<GainsDialogView>();
      return dialog ? dialog->ui->itemGainsScrollView->Data() : std::vector<ItemGainsData>{};
    };
    WaitUntil([&] { return !shown().empty(); });
    return shown();
  }

  void Dismiss() {
    Click("GainsDialogView/sureButton");
    ASSERT_TRUE(WaitUntil([] { return !IsViewOpen<GainsDialogView>(); }));
  }

 public:
  void ClaimTheFirstLogin() {
    Open<NewbieTaskView>();
    EXPECT_TRUE(Shows("累计登录1天"));
    Click("Tasks/0/Btn");  // what can be claimed is listed first
  }

  void TakeTheFreePack() {
    Open<StoreMainView>(StoreMainViewParam{.TabType = StoreMainViewParam::kLimitedTab});
    ClickText("免费");
  }

  void BuyTheTravellersBundle() {
    Open<StoreMainView>(StoreMainViewParam{.TabType = StoreMainViewParam::kLimitedTab});
    ClickText("6元");
    Click("PaymentSheetView/confirmButton");
  }
};

// Wherever a pack is received, the player sees and keeps what it held, never the pack.
TEST_F(RandomPacksTest, APackReceivedAnywhereIsOpenedAndItsContentsKept) {
  // A pack drawn only from SS, whose weight for S is 0, in the bundle that is paid for.
  UseTables(R"(
    LimitedMall: {ID: 1002, GiftContent: {10008: 60, 19002: 3}}
    MallItem: {PackageId: 1002, GiftContent: {10008: 60, 19002: 3}}
    ItemRandom: {Id: 19002, WeightDict: {B: 0, S: 0, SS: 5}}
  )");
  const Case cases[] = {
      {"the first day's login task", kBlindBox, 1, [](RandomPacksTest& test) { test.ClaimTheFirstLogin(); }},
      {"the free daily pack", kBlindBox, 1, [](RandomPacksTest& test) { test.TakeTheFreePack(); }},
      {"a bundle paid for", kEssencePouch, 3, [](RandomPacksTest& test) { test.BuyTheTravellersBundle(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const std::vector<int> contents = ContentsOf(c.pack);
    const int before = HeldOf(contents);
    c.receive(*this);

    int drawn = 0;
    for (const ItemGainsData& gain : Shown()) {
      EXPECT_FALSE(ConfigManager::Tables().ItemRandom.Contains(gain.itemID)) << gain.itemID;
      if (std::ranges::count(contents, gain.itemID) == 0) continue;
      drawn += gain.itemCount;
      if (c.pack == kEssencePouch) EXPECT_EQ(gain.quality, SS);
    }
    EXPECT_EQ(drawn, c.units);
    Dismiss();

    RestartAsIfKilled();
    EXPECT_EQ(HeldOf(contents), before + c.units);
    EXPECT_EQ(ItemHelper::GetCount(c.pack), 0);
  }
}

// A pack of three kinds: two of B and one of S.
constexpr std::string_view kThreeKinds = R"(
  Item: [{{ID: 9100, Name: 匣}}, {{ID: 9101, Name: 甲, Quality: B}}, {{ID: 9102, Name: 乙, Quality: B}},
         {{ID: 9103, Name: 丙, Quality: S}}]
  ItemRandom: {{Id: 9100, WeightDict: {}, ContentList: [9101, 9102, 9103]}}
)";
constexpr int kThreeKindsPack = 9100;
const std::vector<int> kThreeKindsContents = {9101, 9102, 9103};
constexpr int kUnits = 10'000'000;

// One by one or shared out at once, a pack's units fall with the same odds: a sixth to each B, a ninth to the S, and
// the five ninths that draw A, which it holds nothing of, give nothing.
TEST_F(RandomPacksTest, ManyPacksOpenWithTheOddsOfOne) {
  UseTables(fmt::format(kThreeKinds, "{B: 3, A: 5, S: 1}"));
  const double odds[] = {1.0 / 6, 1.0 / 6, 1.0 / 9};
  for (const int count : {1, 1000, 1001, 1'000'000, 10'000'000}) {
    SCOPED_TRACE(count);
    const int repeats = std::max(1, 200'000 / count);
    std::vector<double> drawn(3, 0);
    for (int i = 0; i < repeats; ++i) {
      for (const auto& [id, units] : ItemBagSystem::GetRandomItems(kThreeKindsPack, count)) {
        const auto kind = std::ranges::find(kThreeKindsContents, id) - kThreeKindsContents.begin();
        ASSERT_LT(kind, 3) << id;
        drawn[kind] += units;
      }
    }
    const double units = static_cast<double>(count) * repeats;
    for (size_t kind = 0; kind < 3; ++kind) {
      EXPECT_NEAR(drawn[kind], units * odds[kind], 5 * std::sqrt(units * odds[kind] * (1 - odds[kind]))) << kind;
    }
  }
}

// Ten million packs, wherever they arrive, are credited as what came out of them: each kind once, with one change of
// the bag that the red dots and the screens hear of, not one for each unit.
TEST_F(RandomPacksTest, ManyPacksAreCreditedOnceForEachKind) {
  UseTables(fmt::format(kThreeKinds, "{B: 3, S: 1}") +
            fmt::format("  TaskData: {{ID: 9901, Type: OnLine, TaskTypeStr: PowerBuy, Desc: 买, "
                        "TaskDataAndReward: [[{{PowerBuy: 1}}, {{9100: {}}}, {{}}]]}}",
                        kUnits));
  const std::pair<const char*, void (*)()> cases[] = {
      {"an order delivered", [] { MallSystem::BuyProductDirectly("gift", {{kThreeKindsPack, kUnits}}, ""); }},
      {"a task's reward", [] { GetSystem<TaskSystem>().ReceiveTask(9901, 0, true, false); }},
      {"the gains dialog", [] { ShowGains({.items = {{kThreeKindsPack, kUnits}}}); }},
  };
  for (const auto& [how, receive] : cases) {
    SCOPED_TRACE(how);
    StartNewAccount();
    int changes = 0;
    const IUnregister listening = RegisterEvent<ItemTypeEvent>([&] { ++changes; });
    receive();

    std::vector<ItemGainsData> shown = Shown();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(shown.size(), 3);
    int drawn = 0;
    for (const ItemGainsData& gain : shown) drawn += gain.itemCount;
    EXPECT_EQ(drawn, kUnits);
    EXPECT_EQ(HeldOf(kThreeKindsContents), kUnits);
    listening.Unregister();
    Dismiss();

    RestartAsIfKilled();
    EXPECT_EQ(HeldOf(kThreeKindsContents), kUnits);
    EXPECT_EQ(ItemHelper::GetCount(kThreeKindsPack), 0);
  }
}

}  // namespace
}  // namespace Game

#include "game/mall/mall_system.h"
#include "game/mall/store/store_main_view.h"
#include "game/progression/tasks/newbie_task_view.h"
#include "game/state/bag/item_helper.h"
#include "support/game_test.h"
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

}  // namespace
}  // namespace Game

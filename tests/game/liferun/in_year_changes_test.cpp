// Whatever the player does inside a year stands after a quit or a kill: the life continues as it was left.
#include <fmt/ranges.h>

#include <algorithm>

#include "config/config_manager.h"
#include "game/companions/immortal/immortal_model.h"
#include "game/companions/immortal/immortal_select_talent_view.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/items/souls/general_soul_model.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/run_screen_fixture.h"
#include "game/liferun/shop/buy_item_view.h"
#include "game/liferun/shop/shop_offer.h"
#include "game/liferun/tribulation/rob_sure_view.h"
#include "game/state/user/user_model.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

// Quiet years, with the first immortal's first stage in the second.
constexpr std::string_view kYears = R"(
Plot1_1: [{ID: 1 + n, for: {n: 0..30}, age: n, text: 第$(n)年}]
Immortals: {ID: 1, Years: 2})";
// A shop that the first tap opens.
constexpr std::string_view kShop = R"(
Plot1_1:
  - {ID: 1, age: 0, text: 店, shop: souls, buy: 2, leave: 3}
  - {ID: 2, text: "买下{0}"}
  - {ID: 3, text: 走})";

enum class Leaving { Quit, Kill };

struct InYearChange {
  const char* name;
  bool inShop;         // else it is the year of the immortal's offer
  const char* change;  // what the player presses there, if anything
};

const InYearChange kChanges[] = {
    {"an offer left unanswered", false, nullptr},
    {"an offer taken", false, "selectTalentButton"},
    {"an offer refreshed for a voucher", false, "refreshButton"},
    {"shop offers left unanswered", true, nullptr},
    {"stones for a voucher in the shop", true, "BuyItemView/watchAdBtn"},
    {"new offers bought in the shop", true, "BuyItemView/_buttonRefreshGeneral"},
};

class InYearChangeTest : public RunScreenFixture,
                         public testing::WithParamInterface<std::tuple<InYearChange, Leaving>> {
 protected:
  // Comes to the offer: the immortal's in the second year, or the shop's in the first.
  void ComeToTheOffer(bool inShop) {
    PatchTables([](cfg::Tables& tables) { tables.GoldByAD.DataList.front().Life = 0; });
    Begin(inShop ? kShop : kYears);
    GetModel<UserModel>().AutoSkipAd = true;
    GetSystem<ImmortalSystem>().ConfirmImmortalType(1);
    CurrentLife().SetStone(GetSystem<GeneralSoulSystem>().GetRefreshPrice());
    Story().PetUpDict = {{1, 2}};
    if (inShop) {
      Click(kStory);
      ASSERT_TRUE(Sees("换一批"));
    } else {
      while (CurrentLife().LifeCurr() < 2) Click(kStory);
      ASSERT_TRUE(WaitUntil([] { return IsTopView<ImmortalSelectTalentView>(); }));
    }
  }

  // What the life and the account hold, as far as any of the changes reaches, and what is on offer.
  static std::string Standing() {
    const auto& immortal = GetModel<ImmortalModel>();
    std::string offer;
    if (const Handle<UIView> top = GetTopView(); top && top->Name() == "ImmortalSelectTalentView") {
      offer = top.As<ImmortalSelectTalentView>()->ui->talentAttrDes->PlainText();
    }
    if (const Handle<BuyItemView> shop = GetSingletonView<BuyItemView>()) {
      for (size_t i = 0; i < shop->ui->_contentRoot->Count(); ++i) {
        offer += fmt::format(" {}", shop->ui->_contentRoot->At<ShopOffer>(i)->ItemId());
      }
    }
    return fmt::format(
        "plot {} age {} stones {} talents [{}] vouchers {} gains [{}] stage {} refreshes {} ads {} offer {}", PlotId(),
        CurrentLife().LifeCurr(), CurrentLife().Stone(), fmt::join(CurrentLife().listTalent, " "),
        ItemHelper::GetCount(kVoucher), fmt::join(immortal.gains, " "), GetSystem<ImmortalSystem>().nextIndex,
        immortal.isWatchAD, GetModel<GeneralSoulModel>().WatchADNum, offer);
  }
};

TEST_P(InYearChangeTest, StandsAfterTheGameIsLeft) {
  const auto& [change, leaving] = GetParam();
  ComeToTheOffer(change.inShop);
  if (change.change) Click(change.change);
  StepSeconds(0.5);
  const std::string after = Standing();

  leaving == Leaving::Kill ? RestartAsIfKilled() : Restart();
  ClickText("确定");
  ASSERT_TRUE(WaitUntil([] { return IsViewOpen<MainView>(); }));
  StepSeconds(1);
  if (change.inShop) {
    Click(kStory);
    ASSERT_TRUE(Sees("换一批"));
  }
  EXPECT_EQ(Standing(), after);
}

INSTANTIATE_TEST_SUITE_P(, InYearChangeTest,
                         testing::Combine(testing::ValuesIn(kChanges), testing::Values(Leaving::Quit, Leaving::Kill)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           std::ranges::replace(name, ' ', '_');
                           return name + (std::get<1>(info.param) == Leaving::Quit ? "_Quit" : "_Kill");
                         });

class ContinuedLifeTest : public RunScreenFixture {};

// A quit in the very frame of a change, before any end of frame has come.
TEST_F(ContinuedLifeTest, AQuitWritesWhatTheLastFrameChanged) {
  Begin();
  Click(kStory);
  CurrentLife().AddStone(77);
  const int stones = CurrentLife().Stone();
  Restart();
  ClickText("确定");
  ASSERT_TRUE(WaitUntil([] { return IsTopView<MainView>(); }));
  EXPECT_EQ(CurrentLife().Stone(), stones);
}

// The run screen's list after a continue holds what it held before: the year it was left at and those before it.
// The snapshot follows the life only when something in it changed, not in every frame.
TEST_F(ContinuedLifeTest, AnIdleLifeIsNotSnapshotAgain) {
  Begin();
  Click(kStory);
  StepSeconds(0.5);
  const auto snapshot = [] { return StorageManager::GetStorageModel<GlobalStorageSaveData>()->fields.Dump(); };
  const std::string before = snapshot();
  StepSeconds(3);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ContinuedLifeTest, ShowsTheEarlierYearsAsTheyWereShown) {
  const auto years = [this] {
    std::vector<std::string> shown = Texts();
    std::erase_if(shown, [](const std::string& text) { return !text.starts_with("第"); });
    return shown;
  };
  Begin();
  for (int tap = 0; tap < 12; ++tap) Click(kStory);
  StepSeconds(1);
  const std::vector<std::string> before = years();
  ASSERT_GE(before.size(), 2U);

  KillAndContinue();
  StepSeconds(1);
  EXPECT_EQ(years(), before);
}

TEST_F(ContinuedLifeTest, ATribulationAnsweredIsNotAskedAgain) {
  Begin(R"(
Plot1_1: [{ID: 1 + n, for: {n: 0..9}, age: n, text: 年}]
Fuben1: [{ID: 9, Type: DJ, ReqAge: 1, ReqAttrs: {XW: 1}, Promotion: 1, BeginPlotID: 80}]
Fuben_1: [{ID: 80, text: 雷, end: PassFuben}])");
  Click(kStory);
  Click("RobSureView/btnCancel");
  KillAndContinue();
  StepSeconds(1);
  EXPECT_FALSE(IsViewOpen<RobSureView>());
  Click("btnPeriod");
  EXPECT_TRUE(WaitUntil([] { return IsViewOpen<RobSureView>(); })) << "the entry still leads to it";
}

}  // namespace
}  // namespace Game

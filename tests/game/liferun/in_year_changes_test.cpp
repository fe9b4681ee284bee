// Whatever the player does inside a year stands after a quit or a kill: the life continues as it was left.
#include <fmt/ranges.h>

#include <algorithm>

#include "config/config_manager.h"
#include "engine/text/rich_text.h"
#include "game/companions/immortal/immortal_model.h"
#include "game/companions/immortal/immortal_select_talent_view.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/items/souls/general_soul_model.h"
#include "game/items/souls/general_soul_system.h"
#include "game/items/techniques/treasure_model.h"
#include "game/liferun/choice/select_event_view.h"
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
// A choice that the first tap asks, one of whose answers gives stones.
constexpr std::string_view kChoice = R"(
Plot1_1:
  - {ID: 1, age: 0, text: 路, choose: [{option: 左, goto: 2}, {option: 右, goto: 3}]}
  - {ID: 2, text: 甲, gain: {stones: 500}}
  - {ID: 3, text: 乙})";

enum class Place {
  Offer,   // the immortal's offer, in the second year
  Shop,    // the life's shop, in the first
  Choice,  // a choice, in the first
  Year,    // the first year, with two copies of a technique in the bag
};
enum class Leaving { Quit, Kill };

struct InYearChange {
  const char* name;
  Place place;
  bool isAdFree;                  // else an advertisement costs a voucher
  std::vector<const char*> taps;  // what the player presses there, the change last
  // What the change gives is shown only once it is kept: its write begins in the frame of the tap, not at its end, so
  // it is on the disk a frame sooner.
  bool isKeptAtOnce = false;
};

const InYearChange kChanges[] = {
    {"an offer left unanswered", Place::Offer, false, {}},
    {"an offer taken", Place::Offer, false, {"selectTalentButton"}},
    {"an offer refreshed for a voucher", Place::Offer, false, {"refreshButton"}, true},
    {"an offer refreshed for an advertisement", Place::Offer, true, {"refreshButton"}, true},
    {"shop offers left unanswered", Place::Shop, false, {}},
    {"stones for a voucher in the shop", Place::Shop, false, {"BuyItemView/watchAdBtn"}, true},
    {"stones for an advertisement in the shop", Place::Shop, true, {"BuyItemView/watchAdBtn"}, true},
    {"new offers bought in the shop", Place::Shop, false, {"BuyItemView/_buttonRefreshGeneral"}},
    {"shop offers after a question to leave is turned down",
     Place::Shop,
     false,
     {"BuyItemView/_buttonClose", "ConfirmGiveUpView/buttonClose"}},
    {"a choice that gives", Place::Choice, false, {"=左"}},
    {"a technique equipped from the bag", Place::Year, false, {"MainView/BagBtn", "GridView/0/BG", "EquipBtn"}},
    {"a technique sold from the bag", Place::Year, false, {"MainView/BagBtn", "GridView/0/BG", "SellBtn"}},
    {"auto-play unlocked for a voucher", Place::Year, false, {"MainView/AutoBtn", "CommonSelectView/buttonSure"}, true},
    {"auto-play unlocked for a voucher after a refusal",
     Place::Year,
     false,
     {"MainView/AutoBtn", "CommonSelectView/buttonClose", "MainView/AutoBtn", "CommonSelectView/buttonSure"},
     true},
};

std::string NameOf(const InYearChange& change) {
  std::string name = change.name;
  std::ranges::replace(name, ' ', '_');
  std::ranges::replace(name, '-', '_');
  return name;
}

// For the names of the cases.
void PrintTo(const InYearChange& change, std::ostream* out) {
  *out << change.name;
}

void PrintTo(Leaving leaving, std::ostream* out) {
  *out << (leaving == Leaving::Kill ? "killed" : "quit");
}

class InYearChangeFixture : public RunScreenFixture {
 protected:
  static int Technique() { return ConfigManager::Tables().Treasure.DataList.front().ID; }

  // Comes to where the change is made, with the life's snapshot taken there.
  void ComeTo(Place place, bool isAdFree) {
    SetSwitches({.freeAd = isAdFree});
    PatchTables([](cfg::Tables& tables) { tables.GoldByAD.DataList.front().Life = 0; });
    Begin(place == Place::Shop ? kShop : place == Place::Choice ? kChoice : kYears);
    GetModel<UserModel>().AutoSkipAd = true;
    GetSystem<ImmortalSystem>().ConfirmImmortalType(1);
    CurrentLife().SetStone(GetSystem<GeneralSoulSystem>().GetRefreshPrice());
    ItemHelper::AddItem(Technique(), 2);
    Story().PetUpDict = {{1, 2}};
    if (place == Place::Offer) {
      while (CurrentLife().LifeCurr() < 2) Click(kStory);
      ASSERT_TRUE(WaitUntil([] { return IsTopView<ImmortalSelectTalentView>(); }));
    } else {
      Click(kStory);
      if (place == Place::Shop) ASSERT_TRUE(Sees("换一批"));
      if (place == Place::Choice) ASSERT_TRUE(Sees("左"));
    }
  }

  // Presses all but the last of the change's taps, and waits for what they open. A tap that begins with "=" is
  // that of the text that reads so.
  void ComeToTheChange(const InYearChange& change) {
    ComeTo(change.place, change.isAdFree);
    for (size_t i = 0; i + 1 < change.taps.size(); ++i) Press(change.taps[i]);
    StepSeconds(0.5);
  }
  void Press(std::string_view tap) { tap.starts_with('=') ? ClickText(tap.substr(1)) : Click(std::string(tap)); }
  // The same, handled in this very frame, before its end has come.
  static void PressNow(std::string_view tap) {
    const ScreenQuery screen;
    Handle<SceneObject> object;
    if (tap.starts_with('=')) {
      for (const Handle<Text>& text : screen.Texts()) {
        if (text->PlainText() == tap.substr(1)) object = &text->GetObject();
      }
    } else {
      object = screen.Find(std::string(tap));
    }
    ASSERT_TRUE(object) << tap;
    object->GetComponentInParent<Button>()->onClick.Invoke();
  }

  // After a quit or a kill: the life is continued, and the place it was left at is shown again.
  void Continue(Leaving leaving, Place place) {
    leaving == Leaving::Kill ? RestartAsIfKilled() : Restart();
    ClickText("确定");
    ASSERT_TRUE(WaitUntil([] { return IsViewOpen<MainView>(); }));
    StepSeconds(1);
    if (place == Place::Shop) {
      Click(kStory);
      ASSERT_TRUE(Sees("换一批"));
    }
    if (const Handle<UIView> top = GetTopView(); top && top->Name() == "ImmortalSelectTalentView") {
      EXPECT_EQ(top.As<ImmortalSelectTalentView>()->ui->talentAttrDes->PlainText(),
                StripTags(ColoredTalentEffect(GetSystem<ImmortalSystem>().offered)));
    }
  }

  // What the life and the account hold, as far as any of the changes reaches, and what is on offer.
  static std::string Standing() {
    const auto& immortal = GetModel<ImmortalModel>();
    std::string offer;
    if (const Handle<UIView> top = GetTopView(); top && top->Name() == "ImmortalSelectTalentView") {
      // As the screen shows it once the write that a refresh waits for has landed; Continue sees that it does.
      offer = StripTags(ColoredTalentEffect(GetSystem<ImmortalSystem>().offered));
    }
    if (const Handle<BuyItemView> shop = GetSingletonView<BuyItemView>()) {
      for (size_t i = 0; i < shop->ui->_contentRoot->Count(); ++i) {
        offer += fmt::format(" {}", shop->ui->_contentRoot->At<ShopOffer>(i)->ItemId());
      }
    }
    return fmt::format(
        "plot {} age {} stones {} talents [{}] vouchers {} gains [{}] stage {} refreshes {} ads {} technique {} in "
        "slot {} auto {} offer {}",
        PlotId(), CurrentLife().LifeCurr(), CurrentLife().Stone(), fmt::join(CurrentLife().listTalent, " "),
        ItemHelper::GetCount(kVoucher), fmt::join(immortal.gains, " "), GetSystem<ImmortalSystem>().nextIndex,
        immortal.isWatchAD, GetModel<GeneralSoulModel>().WatchADNum, ItemHelper::GetCount(Technique()),
        GetModel<TreasureModel>().SlotOf(Technique()), CurrentLife().IsWatchAutoPlayPlotAd, offer);
  }
};

class InYearChangeTest : public InYearChangeFixture,
                         public testing::WithParamInterface<std::tuple<InYearChange, Leaving>> {};

TEST_P(InYearChangeTest, StandsAfterTheGameIsLeft) {
  const auto& [change, leaving] = GetParam();
  ComeToTheChange(change);
  if (!change.taps.empty()) Press(change.taps.back());
  StepSeconds(0.5);
  const std::string after = Standing();

  // Again, since an offer drawn anew may happen to be the same.
  for (int time = 1; time <= 3; ++time) {
    Continue(leaving, change.place);
    EXPECT_EQ(Standing(), after) << "continued " << time << " times";
  }
}

INSTANTIATE_TEST_SUITE_P(, InYearChangeTest,
                         testing::Combine(testing::ValuesIn(kChanges), testing::Values(Leaving::Quit, Leaving::Kill)),
                         [](const auto& info) {
                           return NameOf(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == Leaving::Quit ? "_Quit" : "_Kill");
                         });

class LeavingAroundAChangeTest : public InYearChangeFixture,
                                 public testing::WithParamInterface<std::tuple<InYearChange, Leaving, int>> {};

// Left in any frame around the change: killed or quit, that many frames after it. A kill before the change's write has
// landed (in its own frame, or in the next, in which the write reaches the disk; a change kept at once reaches it at
// the start of the next) undoes it with all it cost; from then on, and after a quit in any frame, it stands whole.
TEST_P(LeavingAroundAChangeTest, LeavesItWholeOrUndone) {
  const auto& [change, leaving, frames] = GetParam();
  StartNewAccount();
  ComeToTheChange(change);
  const std::string before = Standing();
  PressNow(change.taps.back());
  Step(frames);
  const int landsAfter = change.isKeptAtOnce ? 1 : 2;
  const std::string after = frames < landsAfter && leaving == Leaving::Kill ? before : Standing();

  Continue(leaving, change.place);
  EXPECT_EQ(Standing(), after);
}

std::vector<InYearChange> ChangesMade() {
  std::vector<InYearChange> made;
  std::ranges::copy_if(kChanges, std::back_inserter(made),
                       [](const InYearChange& change) { return !change.taps.empty(); });
  return made;
}

// Each way of leaving is a case of its own, so that the kills of one change run side by side.
INSTANTIATE_TEST_SUITE_P(, LeavingAroundAChangeTest,
                         testing::Combine(testing::ValuesIn(ChangesMade()),
                                          testing::Values(Leaving::Kill, Leaving::Quit), testing::Values(0, 1, 2, 5)),
                         [](const auto& info) {
                           return fmt::format("{}_{}_{}_frames_after", NameOf(std::get<0>(info.param)),
                                              std::get<1>(info.param) == Leaving::Kill ? "killed" : "quit",
                                              std::get<2>(info.param));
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
  const auto snapshot = [] { return StorageManager::GetStorageModel<GlobalStorageSaveData>()->Fields().Dump(); };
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

// A choice left open is asked again as the life continues, with no tap, and offers what it offered: a drawn one draws
// nothing anew. Answered after that, it gives once, and is not asked again.
TEST_F(ContinuedLifeTest, AChoiceLeftOpenIsAskedAgainWithTheSameOptions) {
  const auto options = [] {
    std::vector<std::string> shown;
    const Handle<SelectEventView> choice = GetSingletonView<SelectEventView>();
    if (!choice || !IsTopView<SelectEventView>()) return shown;
    const Handle<CellGroup> list = choice->ui->listItemSelectEvent;
    for (size_t i = 0; i < list->Count(); ++i) shown.push_back(list->At<ItemSelectEvent>(i)->textSelect->PlainText());
    return shown;
  };
  for (const std::string_view pick : {"", "pick: 2, "}) {
    for (const Leaving leaving : {Leaving::Quit, Leaving::Kill}) {
      SCOPED_TRACE(fmt::format("{}{}", pick.empty() ? "a choice" : "a drawn choice",
                               leaving == Leaving::Kill ? ", killed" : ", quit"));
      StartNewAccount();
      Begin(fmt::format(R"(
Plot1_1:
  - {{ID: 1, age: 0, text: 路, {}choose: [{{option: 左, goto: 2}}, {{option: 中, goto: 2}}, {{option: 右, goto: 3}}]}}
  - {{ID: 2, text: 甲, gain: {{stones: 500}}}}
  - {{ID: 3, text: 乙, gain: {{stones: 500}}}})",
                        pick));
      Click(kStory);
      ASSERT_TRUE(WaitUntil([&] { return !options().empty(); }));
      const std::vector<std::string> offered = options();
      const int stones = CurrentLife().Stone();

      Step(2);
      leaving == Leaving::Kill ? RestartAsIfKilled() : Restart();
      ClickText("确定");
      ASSERT_TRUE(WaitUntil([&] { return !options().empty(); })) << "the choice is not asked again";
      EXPECT_EQ(options(), offered);
      EXPECT_EQ(PlotId(), 1);

      ClickText(offered.front());
      ASSERT_TRUE(WaitUntil([] { return IsTopView<MainView>(); }));
      EXPECT_NE(PlotId(), 1);
      EXPECT_EQ(CurrentLife().Stone(), stones + 500);
      KillAndContinue();
      StepSeconds(1);
      EXPECT_FALSE(IsViewOpen<SelectEventView>());
      EXPECT_EQ(CurrentLife().Stone(), stones + 500);
    }
  }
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

#include <regex>
#include <set>

#include "drive/saved_json.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_view.h"
#include "game/hub/hub_screens.h"
#include "game/hub/mystery/mystery_view.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/every_mode.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/liferun/start/assign_attr_view.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/start/run_start.h"
#include "game/liferun/start/select_diff_view.h"
#include "game/liferun/story/plot_tables.h"
#include "game/mall/mall_model.h"
#include "game/progression/tasks/task_events.h"
#include "game/progression/tasks/task_model.h"
#include "game/state/bag/item_helper.h"
#include "game/state/user/user_model.h"
#include "storage/game_storage_system.h"
#include "storage/record_store.h"
#include "support/game_test.h"

namespace Game {
namespace {

using enum PLOTTYPE;

// The archive as a list of "path = value" lines, with the times of day taken out: a date keeps only its day, and a Unix
// time its day number.
void Flatten(const JsonValue& json, const std::string& path, std::vector<std::string>& lines) {
  static const std::regex kIsoTime(R"((\d{4}-\d\d-\d\d)T[^"]*)");
  if (json.IsObject()) {
    for (const auto& [key, value] : json.AsObject()) Flatten(value, path + "/" + key, lines);
    return;
  }
  json.Visit([&](const auto& value) {
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::same_as<T, JsonValue::Array>) {
      for (size_t i = 0; i < value.size(); ++i) Flatten(value[i], fmt::format("{}/{}", path, i), lines);
    } else if constexpr (std::same_as<T, double>) {
      // The clock's record keeps the time since the device started, which every write changes as it does the time.
      if (path == "/GameClockSaveData/uptimeAtWrite") return;
      const bool isUnixTime = value > 1e9 && value < 1e10;
      lines.push_back(isUnixTime ? fmt::format("{} = day {}", path, static_cast<std::int64_t>(value) / 86400)
                                 : fmt::format("{} = {}", path, value));
    } else if constexpr (std::same_as<T, std::string>) {
      lines.push_back(fmt::format("{} = {}", path, std::regex_replace(value, kIsoTime, "$1")));
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::int64_t>) {
      lines.push_back(fmt::format("{} = {}", path, value));
    } else {
      lines.push_back(path + " = null");
    }
  });
}

std::vector<std::string> Lines(const JsonValue& archive) {
  std::vector<std::string> lines;
  Flatten(archive, "", lines);
  return lines;
}

// The lines that only one of the two has, marked "-" for the first and "+" for the second; empty when they agree.
std::vector<std::string> Difference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::vector<std::string> lost;
  std::vector<std::string> gained;
  std::ranges::set_difference(std::set(before.begin(), before.end()), std::set(after.begin(), after.end()),
                              std::back_inserter(lost));
  std::ranges::set_difference(std::set(after.begin(), after.end()), std::set(before.begin(), before.end()),
                              std::back_inserter(gained));
  std::vector<std::string> lines;
  for (const std::string& line : lost) lines.push_back("- " + line);
  for (const std::string& line : gained) lines.push_back("+ " + line);
  return lines;
}

// What any save would write now.
std::vector<std::string> LiveArchive() {
  return Lines(Global<RecordStore>().Encode().Tree());
}

// The archive's lines but for the soul offer, which the attribute screen saves as it draws one, and the counts of what
// was drawn.
std::vector<std::string> BesidesTheSoulOffer(std::vector<std::string> lines) {
  // The start screens draw the character's talent, the offer and the points' spread: what was drawn is counted, so that
  // choosing again draws the next.
  std::erase_if(lines, [](const std::string& line) {
    return line.starts_with("/SoulOfferData/") || line.starts_with("/RuleStreams/Drawn/");
  });
  return lines;
}

int Progress(const char* key) {
  return GetModel<TaskModel>().GetTaskConTypeCurProgressDict(key);
}

// A screen of the start of a life, and the way to the next one.
struct StartScreen {
  const char* view;
  const char* onward;
};

constexpr StartScreen kStartScreens[] = {
    {"CharacterSelectView", "buttonCharacter1"},
    {"ImmortalSelectView", "selectFirstImmortalButton"},
    {"FemaleLeadSelectView", "gonextButtonn"},
    {"AssignAttrView", nullptr},
};

class LeavingALifeTest : public GameTest, public testing::WithParamInterface<PLOTTYPE> {
 protected:
  LeavingALifeTest() { SetSwitches({.freeAd = false}); }

  void SetUp() override {
    Boot();
    GrowAccount();
    auto& user = GetModel<UserModel>();
    user.AutoSkipAd = true;
    user.ChangePower(ConfigManager::Constants().UserMaxPowerNum - user.Power());
    // Each start would show the next gift of the day, which has nothing to do with the life.
    GetModel<MallModel>().BundleShowCount = MallModel::kGiftPopupsPerDay;
    DismissPopups();
  }

  // The offers and notices that greet the player.
  void DismissPopups() {
    StepSeconds(1);
    WaitUntil([] {
      const Handle<UIView> top = GetTopView();
      if (!top || IsTopView<VitalSpiritView>()) return true;
      top->Close();
      return false;
    });
    StepSeconds(1);
  }

  bool IsOnTop(std::string_view view) {
    return WaitUntil([view] {
      const Handle<UIView> top = GetTopView();
      return top && top->Name() == view && !top->IsOpening();
    });
  }

  // Opens the mode's own screen, which leads into a life.
  void OpenTheMode() {
    switch (GetParam()) {
      case PlotType1:
        Open<SelectDiffView>(SelectDiffViewParam{});
        break;
      case PlotType3:
        Open<SelectDiffView>(SelectDiffViewParam{.PlotType = PlotType3, .BigPlotId = kBigPlotId});
        break;
      case PlotType2:
        Open<MysteryView>();
        break;
      case PlotType4:
        Open<DovOrozOvoView>();
        Click("ExpandButton");
        StepSeconds(0.5);
        break;
    }
    StepSeconds(0.5);
  }

  // Where a way back out of the start of a life leads: the screen that led into it.
  static const char* Landing() {
    switch (GetParam()) {
      case PlotType2:
        return "MysteryView";
      case PlotType3:
        return "SelectBigPlotView";
      case PlotType4:
        return "DovOrozOvoView";
      default:
        return "VitalSpiritView";
    }
  }

  // From where the way back led, to the mode's entry again.
  void ComeBack() {
    switch (GetParam()) {
      case PlotType2:
        break;
      case PlotType3:
        ClickText(ConfigManager::Tables().PlotBigLock.Get(kBigPlotId).Name);
        ASSERT_TRUE(IsOnTop("SelectDiffView"));
        break;
      case PlotType4:
        Click("ExpandButton");
        StepSeconds(0.5);
        break;
      default:
        OpenTheMode();
    }
  }

  // How a player leaves a start screen: by its way back, or by closing the game and starting it again.
  enum class Way { Back, Quit, Kill };
  static constexpr Way kWays[] = {Way::Back, Way::Quit, Way::Kill};
  static const char* NameOf(Way way) {
    constexpr std::array kNames{"back", "quit", "kill"};
    return kNames.at(static_cast<size_t>(way));
  }

  // Leaves the screen on top and comes back to the mode's entry.
  void Leave(Way way, std::string_view view) {
    switch (way) {
      case Way::Back:
        Click(fmt::format("{}/buttonBack", view));
        ASSERT_TRUE(IsOnTop(Landing()));
        return ComeBack();
      case Way::Quit:
        Restart();
        break;
      case Way::Kill:
        Step();  // for the last frame's write to land
        RestartAsIfKilled();
        break;
    }
    DismissPopups();
    OpenTheMode();
  }

  // The soul offer on the attribute screen.
  static std::vector<int> Offer() {
    std::vector<int> souls;
    for (const auto& offer : GetTopView()->ViewObject()->GetComponentsInChildren<SoulOffer>()) {
      souls.push_back(offer->Frame->ItemId());
    }
    return souls;
  }
  // A new offer that is saved is shown once it is on the disk.
  void DrawAnotherOffer() {
    Click("AssignAttrView/itemWatchAd");
    ASSERT_TRUE(WaitUntil([] { return !Offer().empty(); }));
  }

  void TapTheEntry() {
    switch (GetParam()) {
      case PlotType1:
      case PlotType3:
        Click("SelectDiffView/ItemDiff1/ItemSelect");
        break;
      case PlotType2:
        Click("enterBtn");
        break;
      case PlotType4:
        Click("EntryButton");
        break;
    }
    ASSERT_TRUE(IsOnTop("CharacterSelectView"));
  }

  // From the entry to the screen, spending on the way what the screens sell.
  void GoTo(const StartScreen& screen) {
    for (const StartScreen& step : kStartScreens) {
      ASSERT_TRUE(IsOnTop(step.view));
      if (step.view == screen.view) break;
      Click(std::string(step.onward));
    }
    if (screen.onward) return;
    Click("SoulContent/SelectBtn");
    Click("buttonWatchAdToAddInitAttr");
    Click("buttonRandomAssign");
  }

  // The stamina and vouchers left, and the lives counted by the tasks of the main story and of the mystery.
  static std::array<int, 4> Account() {
    return {GetModel<UserModel>().Power(), ItemHelper::GetCount(kVoucherItemId), Progress(TaskConst::Rebirth),
            Progress(TaskConst::ChallengeMystery)};
  }
  // What one life of the mode takes from it, with the voucher that bought its extra points.
  static std::array<int, 4> OneLife() {
    switch (GetParam()) {
      case PlotType2:
        return {0, -1, 0, 1};
      case PlotType4:
        return {-ConfigManager::Tables().DovOrozOvoDifficulty.Get(GetModel<DovOrozOvoModel>().Difficulty).Cost, -1, 0,
                0};
      default:
        return {-ConfigManager::Constants().ConsumePowerNum, -1, 1, 0};
    }
  }
  static std::array<int, 4> Plus(std::array<int, 4> account, std::array<int, 4> change) {
    for (size_t i = 0; i < account.size(); ++i) account[i] += change[i];
    return account;
  }
};

TEST_P(LeavingALifeTest, BackingOutOfEveryStartScreenLeadsBackToTheModeAndLeavesTheAccountAsItWas) {
  OpenTheMode();
  const std::vector<std::string> before = BesidesTheSoulOffer(LiveArchive());
  for (const StartScreen& screen : kStartScreens) {
    TapTheEntry();
    GoTo(screen);
    Click(fmt::format("{}/buttonBack", screen.view));
    ASSERT_TRUE(IsOnTop(Landing())) << "after leaving " << screen.view;
    StepSeconds(0.5);
    EXPECT_THAT(Difference(before, BesidesTheSoulOffer(LiveArchive())), testing::IsEmpty())
        << "after leaving " << screen.view;
    if (screen.onward) ComeBack();
  }
  // The mode's screen stands over the home screen, as when it was entered from there.
  if (std::string_view(Landing()) == "VitalSpiritView") return;
  GetTopView()->Close();
  EXPECT_TRUE(IsOnTop("VitalSpiritView"));
}

// A new offer of souls costs an advertisement, or a voucher that the life spends as it begins; neither leaving and
// coming back nor closing the game and starting it again draws one.
TEST_P(LeavingALifeTest, TheSoulOfferStaysUntilALifeTakesOneOrANewOneIsPaidFor) {
  OpenTheMode();
  TapTheEntry();
  GoTo(kStartScreens[3]);
  const std::vector<int> first = Offer();
  ASSERT_EQ(first.size(), 4);
  for (const Way way : kWays) {
    for (const StartScreen& screen : kStartScreens) {
      SCOPED_TRACE(fmt::format("{} on {}", NameOf(way), screen.view));
      Leave(way, "AssignAttrView");
      TapTheEntry();
      GoTo(screen);
      if (screen.onward) {
        Leave(way, screen.view);
        TapTheEntry();
        GoTo(kStartScreens[3]);
      }
      EXPECT_EQ(Offer(), first);
    }
  }

  // The voucher that bought a new draw is spent only by a life: leaving brings back the offer it replaced. Redrawing
  // until the offer changes tells a draw from the same souls in the same order.
  const int vouchers = ItemHelper::GetCount(kVoucherItemId);
  for (const Way way : kWays) {
    SCOPED_TRACE(NameOf(way));
    for (int i = 0; i < 50 && Offer() == first; ++i) DrawAnotherOffer();
    ASSERT_NE(Offer(), first);
    Leave(way, "AssignAttrView");
    TapTheEntry();
    GoTo(kStartScreens[3]);
    EXPECT_EQ(Offer(), first);
    EXPECT_EQ(ItemHelper::GetCount(kVoucherItemId), vouchers);
  }

  // An advertisement is paid as it is watched, so what it drew stays.
  SetSwitches({.freeAd = true});
  std::vector<int> bought = first;
  const auto enter = [this] {
    TapTheEntry();
    for (const StartScreen& step : kStartScreens) {
      ASSERT_TRUE(IsOnTop(step.view));
      if (step.onward) Click(std::string(step.onward));
    }
  };
  Leave(Way::Back, "AssignAttrView");
  enter();
  for (const Way way : kWays) {
    SCOPED_TRACE(NameOf(way));
    const std::vector<int> before = Offer();
    for (int i = 0; i < 50 && Offer() == before; ++i) DrawAnotherOffer();
    bought = Offer();
    ASSERT_NE(bought, before);
    Leave(way, "AssignAttrView");
    enter();
    EXPECT_EQ(Offer(), bought);
  }

  // A life takes it, in the write that begins the life, and the next start draws its own.
  Click("SoulContent/SelectBtn");
  Click("buttonRandomAssign");
  Click("buttonEnter");
  ASSERT_TRUE(WaitUntil([] { return IsTopView<MainView>() && !IsViewOpening<MainView>(); }));
  EXPECT_THAT(KeptSoulOffer(), testing::IsEmpty());
  RestartAsIfKilled();
  ClickText("确定");
  ASSERT_TRUE(WaitUntil([] { return IsTopView<MainView>() && !IsViewOpening<MainView>(); }));
  EXPECT_THAT(KeptSoulOffer(), testing::IsEmpty());
  StaticHelper::DeadAction(false);
  StepSeconds(1);
  ASSERT_TRUE(WaitUntil([] {
    if (IsTopView<FinishView>()) return true;
    // The mall makes an offer after a death.
    if (const Handle<UIView> top = GetTopView(); top && !top->IsOpening()) top->Close();
    return false;
  }));
  Click("buttonOnce");
  DismissPopups();
  OpenTheMode();
  enter();
  const std::vector<int> fresh = Offer();
  EXPECT_NE(fresh, bought);
  Leave(Way::Kill, "AssignAttrView");
  enter();
  EXPECT_EQ(Offer(), fresh);

  // A kept offer that names a soul the tables no longer have gives way to a new draw.
  KeepSoulOffer({fresh[0], 999999, fresh[2], fresh[3]});
  Leave(Way::Quit, "AssignAttrView");
  enter();
  const std::vector<int> redrawn = Offer();
  ASSERT_EQ(redrawn.size(), 4);
  EXPECT_THAT(redrawn,
              testing::Each(testing::Truly([](int id) { return GetSystem<GeneralSoulSystem>().getSoulBaseCfg(id); })));
  EXPECT_EQ(KeptSoulOffer(), redrawn);
}

TEST_P(LeavingALifeTest, AKillBeforeTheLifeBeginsLosesAndGivesNothing) {
  OpenTheMode();
  const std::vector<std::string> before = BesidesTheSoulOffer(LiveArchive());
  TapTheEntry();
  GoTo(kStartScreens[3]);
  const std::vector<int> offer = Offer();
  RestartAsIfKilled();
  DismissPopups();
  EXPECT_FALSE(GameStorageSystem::IsHasData());
  EXPECT_EQ(KeptSoulOffer(), offer);
  Quit();
  EXPECT_THAT(Difference(before, BesidesTheSoulOffer(Lines(ReadSavedJson(*this)))), testing::IsEmpty());
}

TEST_P(LeavingALifeTest, ALifeThatBeginsIsChargedAndCountedOnce) {
  OpenTheMode();
  const std::array<int, 4> before = Account();
  TapTheEntry();
  GoTo(kStartScreens[3]);
  Click("buttonEnter");
  ASSERT_TRUE(WaitUntil([] { return IsTopView<MainView>() && !IsViewOpening<MainView>(); }));
  StepSeconds(1);
  EXPECT_EQ(Account(), Plus(before, OneLife()));

  RestartAsIfKilled();
  ClickText("确定");
  ASSERT_TRUE(WaitUntil([] { return IsTopView<MainView>() && !IsViewOpening<MainView>(); }));
  StepSeconds(1);
  EXPECT_EQ(Account(), Plus(before, OneLife()));
}

INSTANTIATE_TEST_SUITE_P(EveryMode, LeavingALifeTest, EveryMode(), &ModeName);

}  // namespace
}  // namespace Game

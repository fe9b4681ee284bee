// A pack given on the command line is refused before the game starts when it breaks a rule of the game, with the row
// and field at fault, in words that a player can read, and the default pack given the same way still plays.
#include <fmt/ranges.h>

#include <mutex>
#include <random>
#include <thread>

#include "config/encoding/config_pack.h"
#include "engine/fs/replace_file.h"
#include "game/boot/loading_view.h"
#include "pack/encoder.h"
#include "storage/archive/archive_files.h"
#include "support/game_test.h"
#include "support/tables/test_tables.h"

namespace Game {
namespace {

using cfg::TypeEvent;
using cfg::Plot::PlotDefine;

PlotDefine& FirstWith(cfg::PlotTable& table, TypeEvent event) {
  const auto found = std::ranges::find_if(table.DataList, [&](const PlotDefine& plot) {
    return plot.IsHaveEvent && plot.TypeEvent == event && !plot.ListEvent.empty();
  });
  if (found == table.DataList.end()) throw std::logic_error("the default story has no such plot");
  return *found;
}

// One fault in the default tables, and what the refusal says of it.
struct Fault {
  std::string name;
  std::function<void(cfg::Tables&)> make;
  std::string place;  // the Chinese words for the row and field
  std::string check;  // the check's own line
};

std::ostream& operator<<(std::ostream& out, const Fault& fault) {
  return out << fault.name;
}

std::vector<Fault> Faults() {
  using enum TypeEvent;
  const auto event = [](TypeEvent from, TypeEvent to) {
    return [=](cfg::Tables& t) { FirstWith(t.Plot1_1, from).TypeEvent = to; };
  };
  const auto twoNameEachOther = [](cfg::Tables& t) {
    PlotDefine& first = FirstWith(t.Plot1_1, Union);
    PlotDefine& second = const_cast<PlotDefine&>(t.Plot1_1.Get(first.ListEvent[0]));
    second.IsHaveEvent = true;
    second.TypeEvent = Union;
    second.ListEvent = {first.ID};
  };
  return {
      {"NextNamesItself",
       [](cfg::Tables& t) {
         PlotDefine& plot = FirstWith(t.Plot1_1, Union);
         plot.ListEvent = {plot.ID};
       },
       "Plot1_1 表中", "ListEvent: leads to its own row"},
      {"TwoNameEachOther", twoNameEachOther, "Plot1_1 表中", "its events go round without an exit"},
      {"JumpToYear", event(Union, JumpToYear), "字段 TypeEvent", "the game cannot play this event"},
      {"MiniGame", event(Union, MiniGame), "字段 TypeEvent", "the game cannot play this event"},
      {"ChoiceWithoutOptions", [](cfg::Tables& t) { FirstWith(t.Plot1_1, SelectAB).ListSelect.clear(); },
       "字段 ListSelect", "needs one entry for each target"},
      {"RandomEventWithoutCount", [](cfg::Tables& t) { FirstWith(t.Plot1_1, RandomSelect).RandomNum.clear(); },
       "字段 RandomNum", "must draw from 1 to"},
      {"ShopWithoutTargets", [](cfg::Tables& t) { FirstWith(t.Plot1_1, Consumable).ListEvent.resize(1); },
       "字段 ListEvent", "its event needs 2 target(s)"},
      {"DungeonStartsInAnotherDifficulty",
       [](cfg::Tables& t) { t.Fuben1.DataList.front().BeginPlotID = t.Fuben_2.DataList.front().ID; },
       "字段 BeginPlotID", "names no row of Fuben_1"},
      {"RequiredRowMissing",
       [](cfg::Tables& t) { std::erase_if(t.CardMall.DataList, [](const auto& row) { return row.ID == "2001"; }); },
       "CardMall 表", "must hold 2001 to 2007"},
      {"PlotGivesARandomPack",
       [](cfg::Tables& t) {
         auto& effect = *std::ranges::find(t.PlotEffect.DataList, cfg::PlotEffectType::ADDITEM,
                                           &cfg::Plot::PlotEffectDefine::Type);
         effect.Para = {19001};
         effect.RewardWeights.clear();
       },
       "字段 Para", "19001 is a random pack"},
      {"WeightsOverflow",
       [](cfg::Tables& t) {
         auto& weights = const_cast<cfg::item::ItemRandomCfg&>(t.ItemRandom.Get(19001)).WeightDict;
         for (auto& weight : weights) weight.Value = 2'000'000'000;
       },
       "字段 WeightDict", "its weights add up to"},
      // The rules' most common lines are told in Chinese too.
      {"AutoPlayDelayIsNotANumber",
       [](cfg::Tables& t) { t.Vertical.DataList.front().AutoPlayPlotDelay = std::numeric_limits<float>::quiet_NaN(); },
       "常量表 Vertical，字段 AutoPlayPlotDelay：nan 不是有效的数值", "AutoPlayPlotDelay: nan is not a finite number"},
      {"ChapterWinTakesAway", [](cfg::Tables& t) { t.DovOrozOvoDifficulty.DataList.front().Magnification = -10; },
       "-10 必须大于 0：这是一个倍数", "Magnification: -10 scales something, so it must be above 0"},
      {"AdvertisementForfeitsTheLife", [](cfg::Tables& t) { t.Vertical.DataList.front().ZhenYuanTimes = 0; },
       "0 必须大于 0：这是一个倍数", "ZhenYuanTimes: 0 scales something, so it must be above 0"},
      {"BoughtStaminaIsTaken", [](cfg::Tables& t) { t.Vertical.DataList.front().EveryDayBuyPowerNum = -30; },
       "-30 不能为负：这是给予、花费或计数的数量",
       "EveryDayBuyPowerNum: -30 gives, costs or counts something, so it must not be below 0"},
      {"PlotDrawTurnedUpsideDown", [](cfg::Tables& t) { t.Plot1_1.DataList.front().WeightSet.W2 = -100; },
       "-100 不能为负：这是抽取的权重", "WeightSet: -100 is a share of a draw, so it must not be below 0"},
      {"StaminaComesBackEveryNoSecond", [](cfg::Tables& t) { t.Vertical.DataList.front().RecoverPowerTime = 0; },
       "0 必须大于 0：这是时长或周期", "RecoverPowerTime: 0 is a length of time or of a cycle, so it must be above 0"},
      {"RoundWithoutAnExit", twoNameEachOther, "剧情绕成一圈，没有出口", "its events go round without an exit"},
      {"RoundWithTooRareAWayOut",
       [](cfg::Tables& t) {
         // A choice of 300 ways, of which one leads on and the others back to it by another plot.
         PlotDefine& choice = FirstWith(t.Plot1_1, SelectAB);
         PlotDefine& back = const_cast<PlotDefine&>(t.Plot1_1.Get(choice.ListEvent[0]));
         back.IsHaveEvent = true;
         back.TypeEvent = Union;
         back.ListEvent = {choice.ID};
         choice.ListEvent.resize(300, back.ID);
         choice.ListEvent[0] = choice.ListEvent[1];
         choice.ListSelect.resize(300, choice.ListSelect.front());
       },
       "剧情绕成一圈，出口 300 次里才有一次，要绕", "a way out that comes one time in 300 needs"},
  };
}

class UnplayablePackTest : public GameTest, public testing::WithParamInterface<Fault> {
 protected:
  void SetUp() override {}

  void UsePack(const std::string& bytes) {
    options.pack = options.dataDir / "hand_made.bytes";
    ReplaceFile(options.pack, bytes);
  }

  // The start stops on the loading screen, which says why and how to play the game's own tables, and saves nothing.
  void ExpectRefused(std::initializer_list<std::string_view> words) {
    Launch();
    EXPECT_FALSE(WaitUntilStarted());
    Step();
    EXPECT_TRUE(Shows(options.pack.string())) << "names the file";
    for (const std::string_view part : words) EXPECT_TRUE(Shows(part)) << part;
    EXPECT_TRUE(Shows("不带 --pack 启动"));
    EXPECT_EQ(log.TakeErrors("cannot start"), 1);
    ClickText("退出游戏");
    EXPECT_TRUE(Application::IsQuitRequested());
    Quit();
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / ArchiveFiles::kMainName)) << "nothing is saved";
  }
};

TEST_P(UnplayablePackTest, IsRefusedAtStartWithItsRowAndField) {
  const Fault& fault = GetParam();
  cfg::Tables tables;
  tables.Load(ConfigPack(PatchedPack({})));
  fault.make(tables);
  UsePack(cfg::pack::WritePack(tables));
  ExpectRefused({"无法游玩", fault.place, fault.check});
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, UnplayablePackTest, testing::ValuesIn(Faults()),
                         [](const auto& info) { return info.param.name; });

using PackGivenByHandTest = UnplayablePackTest;

// A refusal leads with the reasons that most rows share, each once, however the faults are ordered in the pack, and
// names every row that shares one.
TEST_F(PackGivenByHandTest, GivesTheMostCommonReasonsFirst) {
  cfg::Tables tables;
  tables.Load(ConfigPack(PatchedPack({})));
  tables.Vertical.DataList.front().ZhenYuanTimes = 0;
  tables.Vertical.DataList.front().AutoPlayPlotDelay = std::numeric_limits<float>::infinity();
  tables.DovOrozOvoDifficulty.DataList.front().Magnification = -10;
  FirstWith(tables.Plot1_1, TypeEvent::Consumable).TypeEvent = TypeEvent::MiniGame;
  std::vector<int> dangling;
  for (PlotDefine& plot : tables.Plot1_1.DataList) {
    if (plot.IsHaveEvent && plot.TypeEvent == TypeEvent::Union && dangling.size() < 5) {
      plot.ListEvent = {999'999'000 + static_cast<int>(dangling.size())};
      dangling.push_back(plot.ID);
    }
  }
  UsePack(cfg::pack::WritePack(tables));
  const std::string rows = fmt::format("Plot1_1 表中 {} 的行，字段 ListEvent", fmt::join(dangling, "、"));
  ExpectRefused({"最常见的 3 种原因如下", rows, "在 Plot1_1 表中没有这一行（共 5 处）",
                 "常量表 Vertical，字段 ZhenYuanTimes", "DovOrozOvoDifficulty 表中 1 的一行，字段 Magnification",
                 "必须大于 0：这是一个倍数（共 2 处）"});
}

// The loading screen is drawn, and goes on being drawn, while a pack is read and checked. A stepped clock waits for the
// worker at the next frame, so frames alone cannot tell a check on the worker from one on the main thread: the thread
// that ran it can.
TEST_F(PackGivenByHandTest, IsCheckedBehindTheLoadingScreen) {
  cfg::Tables tables;
  tables.Load(ConfigPack(PatchedPack({})));
  FirstWith(tables.Plot1_1, TypeEvent::Union).TypeEvent = TypeEvent::MiniGame;
  UsePack(cfg::pack::WritePack(tables));
  // The check says when it begins, on the thread that runs it.
  std::mutex mutex;
  std::vector<std::thread::id> checkedOn;
  const Log::Listener listener([&](LogLevel /*level*/, std::string_view message) {
    if (!message.starts_with("Checking the table pack")) return;
    const std::scoped_lock lock(mutex);
    checkedOn.push_back(std::this_thread::get_id());
  });
  Launch();
  int framesShown = 0;
  for (int frame = 0; frame < 60 && !Shows("无法游玩"); ++frame) {
    Step();
    if (IsViewOpen<LoadingView>() && !IsViewOpening<LoadingView>() && Shows("正在推演天机")) ++framesShown;
  }
  EXPECT_GE(framesShown, 1) << "a frame of the loading screen came before the check's end";
  EXPECT_TRUE(Shows("无法游玩"));
  EXPECT_EQ(log.TakeErrors("cannot start"), 1);
  Quit();
  ASSERT_EQ(checkedOn.size(), 1U);
  EXPECT_NE(checkedOn.front(), std::this_thread::get_id()) << "the check ran on the thread that draws";
}

TEST_F(PackGivenByHandTest, ThatIsNoPackSaysSo) {
  std::string noise(4096, '\0');
  std::mt19937 random(7);
  for (char& byte : noise) byte = static_cast<char>(random());
  for (const std::string& bytes : {noise, std::string("hello"), std::string(64, '\0')}) {
    UsePack(bytes);
    ExpectRefused({"不是本游戏的数据包", "it is no table pack"});
    EXPECT_FALSE(Shows("is missing"));
  }
}

TEST_F(PackGivenByHandTest, TheDefaultPackStarts) {
  UsePack(PatchedPack({}));
  Boot();
  EXPECT_TRUE(IsRunning());
}

}  // namespace
}  // namespace Game

/*
 * Takes the game from its home screen into a life of the chosen mode and lets a bot play until the
 * home screen is back. BeginLife clears the way in, then the bot plays while the report gathers
 * each plot shown. New plots are the sign of progress: when they stop coming, or never stop, the
 * life counts as stuck and the game is restarted.
 */
#include "drive/lives.h"

#include <atomic>

#include "config/config_manager.h"
#include "debug/bot/auto_test.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "game/hub/hub_screens.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/liferun/start/run_start.h"
#include "game/liferun/story/plot_manager.h"
#include "game/liferun/story/plot_tables.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_model.h"

namespace Game {
namespace {

using enum PLOTTYPE;

// Game seconds without a new plot, after which a life counts as stuck.
constexpr double kPatience = 120;
// Ends a life that shows plots without end, which patience alone would not stop.
constexpr size_t kMostPlots = 5000;

// Offers and notices that greet the player.
void DismissPopups(HeadlessGame& game) {
  game.StepSeconds(1);
  // Closes one view at each check, so popups that lie over each other go one by one.
  game.WaitUntil([] {
    const Handle<UIView> top = GetTopView();
    if (!top || IsTopView<VitalSpiritView>()) return true;
    top->Close();
    return false;
  });
}

void LendPower(int cost) {
  auto& user = GetModel<UserModel>();
  // Only tops up: with a cost of 20, a power of 5 gains 15 and a power of 30 stays.
  if (user.Power() < cost) user.ChangePower(cost - user.Power());
}

void ChooseDifficulty(HeadlessGame& game, PLOTTYPE mode, int difficulty) {
  const cfg::Tables& tables = ConfigManager::Tables();
  // Difficulties count from 1 and rows from 0, so difficulty 3 reads row 2.
  const int key = mode == PlotType1
                      ? tables.Lock.DataList.at(difficulty - 1).NeedPassPlotID
                      : tables.PlotBigLock.Get(kBigPlotId).PlotBigDiffLockData.at(difficulty - 1).NeedPassPlotID;
  if (key > 0) UserDataManager::Instance().MarkPlotSeen(key);
  LendPower(tables.Constants().ConsumePowerNum);
  OpenView<SelectDiffView>(SelectDiffViewParam{.PlotType = mode, .BigPlotId = kBigPlotId});
  // The tap is itself the condition, so it is tried again until it succeeds.
  game.WaitUntil([&] { return game.Tap(fmt::format("SelectDiffView/ItemDiff{}/ItemSelect", difficulty)); });
}

void EnterMystery(std::optional<int> floor) {
  if (floor) GetModel<MysteryModel>().CurDifficult = *floor;
  PlotManager::Instance().PlotType = PlotType2;
  CloseView<VitalSpiritView>();
  OpenView<CharacterSelectView>();
}

void EnterChapters(int difficulty) {
  LendPower(ConfigManager::Tables().DovOrozOvoDifficulty.Get(difficulty).Cost);
  GetSystem<DovOrozOvoSystem>().OnEntryButtonClick(difficulty);
}

// The first flag that is set wins, so a finish that is both a success and locked is a success.
std::string EndingOf(const FinishViewParam& finish) {
  if (finish.isSucc) return "success";
  if (finish.isLocked) return "loop";
  if (finish.isDeadNatual) return "old_age";
  return PlotManager::Instance().PlotError() ? "plot_error" : "death";
}

// False when it is stuck.
bool LetTheBotPlay(HeadlessGame& game, LifeReport& report) {
  AutoTest bot;
  // Registered before the bot runs, so that the first plot is counted too.
  PlotManager::Instance().PlotChangeEvent.Register({bot.WatchLife(), [&report](const PlotDefine* plot) {
                                                      if (plot) report.plots.push_back(plot->ID);
                                                    }});
  bot.Run();

  const auto isOver = [] { return GetSingletonView<FinishView>() && !IsViewOpening<FinishView>(); };
  for (bool isMoving = true; isMoving && !isOver();) {
    const size_t shown = report.plots.size();
    // Each new plot starts the patience afresh. At the cap the wait is skipped and the loop ends.
    isMoving = shown < kMostPlots && game.WaitUntil([&] { return isOver() || report.plots.size() > shown; }, kPatience);
  }
  report.age = CurrentLife().LifeCurr();
  if (!isOver()) return false;
  report.ending = EndingOf(GetSingletonView<FinishView>()->Param());
  // When the home screen does not come back in time, PlayLife replaces the ending set above with
  // "stuck".
  return game.WaitUntil([] { return IsViewOpen<VitalSpiritView>(); }, kPatience);
}

}  // namespace

void BeginLife(HeadlessGame& game, const LifePlan& plan) {
  const int difficulty = plan.difficulty.value_or(1);
  const auto hardest = std::ssize(StoriesOf(plan.mode));
  if (difficulty < 1 || difficulty > hardest) {
    throw std::invalid_argument(fmt::format("this mode's difficulties are 1 to {}", hardest));
  }
  DismissPopups(game);
  // Passes on the optional itself and not the default of 1, so that a plan without a floor keeps
  // the account's own.
  if (plan.mode == PlotType2) return EnterMystery(plan.difficulty);
  if (plan.mode == PlotType4) return EnterChapters(difficulty);
  ChooseDifficulty(game, plan.mode, difficulty);
}

LifeReport PlayLife(HeadlessGame& game, const LifePlan& plan) {
  std::atomic<int> errors = 0;
  const Log::Listener counter([&errors](LogLevel level, std::string_view) { errors += level >= LogLevel::Error; });
  LifeReport report;
  BeginLife(game, plan);
  if (!LetTheBotPlay(game, report)) {
    report.ending = "stuck";
    Log::Error("The life is stuck in {}", GetTopView() ? GetTopView()->Name() : "no screen");
    // Comes before Restart, which has already booted the game again when it returns.
    GameStorageSystem::ClearData();
    game.Restart();
  }
  // After a stuck life this is the level in the restarted game.
  report.level = GetModel<VitalSpiritModel>().Level;
  report.errors = errors;
  return report;
}

}  // namespace Game

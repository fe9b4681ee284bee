/*
 * Checks the tables behind a player's long-term progress: tasks, achievements, level prices and
 * the expressions that run states name. The passes share nothing but the Validator, so their order
 * decides only the order of reports. A failed Require returns false and the code mostly goes on,
 * so one run can report many faults. Rules that span rows, such as rising targets or one task type
 * for each counter, are kept in local maps that are filled as the rows go by.
 */
#include <charconv>
#include <cmath>

#include "config/pack/rules/rules.h"
#include "config/schema.h"

namespace cfg::pack {
namespace {

using achievement::AchieveConType;
using achievement::AchievementCfg;

constexpr int kNewbieTabs = 7;

// A goal must be one that its feature can report.
void CheckTaskGoal(Validator& v, const Task::TaskDataCfg& task, const Task::TaskConType& goal) {
  using enum Task::TaskConKind;
  constexpr int kHighestReported = 5;
  // The limit applies to Level for one kind and to Stage for the other; the remaining kinds use
  // neither here.
  if (goal.Kind == TalentLevel || goal.Kind == PartnerStage) {
    const int level = goal.Kind == TalentLevel ? goal.Level : goal.Stage;
    v.Require(level >= 1 && level <= kHighestReported, task, "TaskDataAndReward", "a level must be from 1 to {}",
              kHighestReported);
  }
  // The bound is strict: with a MysteryDiffcultMax of 10, a target of 9 passes and 10 fails.
  v.Require(goal.Kind != PassMystery || goal.TargetValue < v.constants.MysteryDiffcultMax, task, "TaskDataAndReward",
            "a floor must be below MysteryDiffcultMax");
}

void CheckTasks(Validator& v) {
  // Progress is kept once for each key, and the daily reset would wipe a long-running task's.
  std::map<std::tuple<Task::TaskConKind, int, int>, Task::TaskType> counters;
  for (const auto& task : v.tables.TaskData) {
    v.Require(!task.TaskDataAndReward.empty(), task, "TaskDataAndReward", "needs a stage");
    RequirePlaceholders(v, task, "Desc", task.Desc, 2);
    std::map<std::pair<int, int>, int> targets;  // the latest, by level and stage
    for (const auto& stage : task.TaskDataAndReward) {
      const Task::TaskConType& goal = stage.TaskData;
      CheckTaskGoal(v, task, goal);
      // The exchange stores this target and returns the previous one, which is 0 for a new pair of
      // level and stage. Targets 3, 5, 5 are compared with 0, 3, 5, so the third fails.
      const int before = std::exchange(targets[{goal.Level, goal.Stage}], goal.TargetValue);
      v.Require(goal.TargetValue > before, task, "TaskDataAndReward", "targets must rise from 1");
      const auto gives = [](const item::Simple& goods) { return goods.Id != 0 && goods.Num > 0; };
      v.Require(std::ranges::any_of(stage.Reward, gives), task, "TaskDataAndReward",
                "a stage must give something: it is claimed for its Reward");
      // Each stage is compared with the one TaskTypeStr of its task, so the stages of a task must
      // all be of the same kind.
      v.Require(EnumText(goal.Kind) == task.TaskTypeStr, task, "TaskTypeStr", "differs from its stage, {}",
                EnumText(goal.Kind));
      // emplace leaves an existing entry alone and returns it. If a Daily task used the key first,
      // an OnLine task with that key gets Daily back and fails.
      const auto type = counters.emplace(std::tuple{goal.Kind, goal.Level, goal.Stage}, task.Type).first->second;
      v.Require(type == task.Type, task, "Type", "a Daily and an OnLine task cannot count the same progress");
    }
  }
  // The counter moves on with each row, whether or not its Day matches, so it also serves as the
  // number of rows in the test below.
  for (int day = 0; const auto& row : v.tables.NewbieTask) {
    v.Require(row.Day == ++day, row, "Day", "days must count up from 1");
    v.Require(day <= kNewbieTabs, row, "Day", "the screen has tabs for {} days", kNewbieTabs);
    for (const int id : row.TaskIdList) {
      const auto* task = v.tables.TaskData.GetOrDefault(id);
      // An id without a task passes, as this rule is only about the type.
      v.Require(!task || task->Type == Task::TaskType::OnLine, row, "TaskIdList", "{} must be an OnLine task", id);
    }
  }
}

// The whole text must be consumed: "12.5" stops at the point and fails. Empty text, a leading
// space or plus, and a number too large for int fail as well, while a leading minus is accepted.
bool IsDecimal(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

void CheckGoal(Validator& v, const AchievementCfg& row) {
  using enum AchieveConType;
  const AchieveConType type = row.AchieveConType;
  if (type == Period || type == InitAttrAndPeriod) v.Names(row, "IdPeriod", row.IdPeriod, v.tables.Period);
  const auto isBornThere = [&](const auto& character) { return character.BindInitPeriod == row.IdPeriod; };
  v.Require(type != InitAttrAndPeriod || std::ranges::none_of(v.tables.Character, isBornThere), row, "IdPeriod",
            "a life is born before its attributes are assigned");
  // `needed` only makes an empty list an error. Ids that are present are checked whatever the type
  // of the row, so stale ones in an unused list are reported too.
  const auto plots = [&](bool needed, std::string_view field, const std::vector<int>& ids) {
    v.Require(!needed || !ids.empty(), row, field, "is empty");
    v.NamesPlot(row, field, ids);
  };
  plots(type == TriggerPlot || type == AttrSingleAndPlot || type == InitAttrAndPlot, "IdPlots", row.IdPlots);
  plots(type == MultiTriggerPlot, "MultiIdPlot", row.MultiIdPlot);
  plots(type == DrawBlindBox, "IdPlotBlindBoxListSucc", row.IdPlotBlindBoxListSucc);
  // This list may be empty even for DrawBlindBox.
  plots(false, "IdPlotBlindBoxListFail", row.IdPlotBlindBoxListFail);
  v.Require(type != DrawBlindBox || row.TimesNeedBlindBox >= 1, row, "TimesNeedBlindBox", "must be above 0");
}

void CheckAchievements(Validator& v) {
  const auto& achievements = v.tables.Achievement;
  const auto* first = achievements.FindBy(&AchievementCfg::AchieveConType, AchieveConType::Init);
  // The pointer is tested first because it is null when there is no Init row.
  v.Require(first && first->IsHave == 1, achievements, "", "needs an Init row with IsHave 1");
  for (const auto& row : achievements) {
    v.Require(row.Group >= 1 && row.Group <= 3, row, "Group", "must be from 1 to 3");
    v.Require(IsDecimal(row.PrestigePoints), row, "PrestigePoints", "must be a whole number");
    v.Require(!row.IsUnlock, row, "IsUnlock", "is set by the game");
    v.Require(row.BlindBoxSuccTimes == 0 && row.BlindBoxFailTimes == 0, row, "BlindBoxSuccTimes",
              "is counted by the game");
    v.Sprite(row, "IconRes", "AchievementAtlas", row.IconRes);
    CheckGoal(v, row);
  }
}

// The red dots price a level by the formula, and the levels themselves go by the table.
void CheckLevelFormula(Validator& v) {
  const Vec3 curve = v.constants.FuncZhenyuan;
  for (const auto& row : v.tables.PlayerLevel) {
    // The formula counts from 0 at level 1. With a curve of (2, 3, 10), level 3 gives 2 * 4 + 3 *
    // 2 + 10 = 24. A row below level 1 is skipped by the `from < 0` test.
    const double from = row.PlayerLevel - 1.0;
    const double price = std::trunc(curve.x * from * from + curve.y * from + curve.z);
    // Stops at the first mismatch, since a changed curve would otherwise be reported for almost
    // every level.
    if (!v.Require(from < 0 || price == row.RequiredExp, row, "RequiredExp", "is {} by FuncZhenyuan", price)) return;
  }
}

void CheckTestBot(Validator& v) {
  for (const auto& state : v.tables.GameRunState) {
    v.Names(state, "ExpressionIDs", state.ExpressionIDs, v.tables.Expression);
    v.Names(state, "SecondExpressionIDs", state.SecondExpressionIDs, v.tables.Expression);
  }
}

}  // namespace

void CheckProgression(Validator& v) {
  CheckTasks(v);
  CheckAchievements(v);
  CheckLevelFormula(v);
  CheckTestBot(v);
}

}  // namespace cfg::pack

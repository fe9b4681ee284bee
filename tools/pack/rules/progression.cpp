/*
 * Checks the tables for tasks, achievements, the guide and the test bot. CheckProgression runs one
 * function for each area; they share nothing but the validator, so their order affects only the
 * order of the findings.
 */
#include <charconv>

#include "config/schema.h"
#include "pack/rules/rules.h"

namespace cfg::pack {
namespace {

using achievement::AchieveConType;
using achievement::AchievementCfg;

void CheckTasks(Validator& v) {
  // Progress is kept once for each key, and the daily reset would wipe a long-running task's.
  std::map<std::tuple<Task::TaskConKind, int, int>, Task::TaskType> counters;
  for (const auto& task : v.tables.TaskData) {
    v.Require(!task.TaskDataAndReward.empty(), task, "TaskDataAndReward", "needs a stage");
    RequirePlaceholders(v, task, "Desc", task.Desc, 2);
    for (const auto& stage : task.TaskDataAndReward) {
      const Task::TaskConType& goal = stage.TaskData;
      // Holding each stage to the task's TaskTypeStr also keeps all stages of a task to one kind.
      v.Require(EnumText(goal.Kind) == task.TaskTypeStr, task, "TaskTypeStr", "differs from its stage, {}",
                EnumText(goal.Kind));
      // An entry that is already there is kept, so `type` is that of the first task with this
      // kind, level and stage. If that was a Daily task, a later Daily passes and an OnLine is
      // reported.
      const auto type = counters.emplace(std::tuple{goal.Kind, goal.Level, goal.Stage}, task.Type).first->second;
      v.Require(type == task.Type, task, "Type", "a Daily and an OnLine task cannot count the same progress");
    }
  }
  for (int day = 0; const auto& row : v.tables.NewbieTask) {
    // The counter moves on with each row, whatever the row holds: days 1, 2, 4 give one finding,
    // but 1, 3, 4 give two.
    v.Require(row.Day == ++day, row, "Day", "days must count up from 1");
    v.Names(row, "TaskIdList", row.TaskIdList, v.tables.TaskData);
  }
}

// Takes an optional minus sign and digits that fit an int. Empty text, a plus sign, leading
// spaces, "12a" (parsing stops before the end) and "99999999999" (out of range) fail.
bool IsDecimal(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

void CheckGoal(Validator& v, const AchievementCfg& row) {
  using enum AchieveConType;
  const AchieveConType type = row.AchieveConType;
  if (type == Period || type == InitAttrAndPeriod) v.Names(row, "IdPeriod", row.IdPeriod, v.tables.Period);
  // `needed` decides only whether the list may be empty; ids that are present must name plots for
  // every type of goal.
  const auto plots = [&](bool needed, std::string_view field, const std::vector<int>& ids) {
    v.Require(!needed || !ids.empty(), row, field, "is empty");
    v.NamesPlot(row, field, ids);
  };
  plots(type == TriggerPlot || type == AttrSingleAndPlot || type == InitAttrAndPlot, "IdPlots", row.IdPlots);
  plots(type == MultiTriggerPlot, "MultiIdPlot", row.MultiIdPlot);
  plots(type == DrawBlindBox, "IdPlotBlindBoxListSucc", row.IdPlotBlindBoxListSucc);
  plots(false, "IdPlotBlindBoxListFail", row.IdPlotBlindBoxListFail);
  v.Require(type != DrawBlindBox || row.TimesNeedBlindBox >= 1, row, "TimesNeedBlindBox", "must be above 0");
}

void CheckAchievements(Validator& v) {
  const auto& achievements = v.tables.Achievement;
  const auto* first = achievements.FindBy(&AchievementCfg::AchieveConType, AchieveConType::Init);
  // Reported against the table, since there may be no Init row to blame; the null test must come
  // first.
  v.Require(first && first->IsHave == 1, achievements, "", "needs an Init row with IsHave 1");
  for (const auto& row : achievements) {
    v.Require(row.Group >= 1 && row.Group <= 3, row, "Group", "must be from 1 to 3");
    v.Require(IsDecimal(row.PrestigePoints), row, "PrestigePoints", "must be a whole number");
    v.Require(!row.IsUnlock, row, "IsUnlock", "is set by the game");
    v.Sprite(row, "IconRes", "AchievementAtlas", row.IconRes);
    CheckGoal(v, row);
  }
}

void CheckGuide(Validator& v) {
  v.Unique(v.tables.TbGuide, "Condition", &GuideGroup::Condition);
  for (const auto& group : v.tables.TbGuide) {
    v.Require(group.Id > 0, group, "Id", "must be above 0");
    for (const auto& step : group.StepList) {
      v.Require(step.Type >= 0 && step.Type <= 2, group, "StepList", "a step's Type must be from 0 to 2");
      // Type 0 is the one valid kind of step that may lack a ClickTarget. The finding names the
      // group, as a step is no row of its own.
      v.Require(step.Type == 0 || !step.ClickTarget.empty(), group, "StepList", "a click step needs a ClickTarget");
    }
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
  CheckGuide(v);
  CheckTestBot(v);
}

}  // namespace cfg::pack

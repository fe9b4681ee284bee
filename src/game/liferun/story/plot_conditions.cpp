/*
 * Turns a list of condition ids into a verdict on the current life. Each id leads to a config row,
 * the row's type to an entry of kConditions, and that entry's check compares the row's arguments
 * with the life, the account or the plot manager. Para means something different for each type, so
 * a row only makes sense together with its check. The search stops at the first check that fails
 * and returns its table entry, which gives the caller the reason text too.
 */
#include "game/liferun/story/plot_conditions.h"

#include "config/config_manager.h"
#include "game/companions/partner/partner_model.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

using Row = cfg::Plot::PlotConditionDefine;
using enum cfg::PlotConditionType;

// The upper end is left out: with 5 and 10, a value of 5 passes and 10 does not. Equal bounds
// admit nothing.
bool IsWithin(int value, int min, int max) {
  return min <= value && value < max;
}

bool IsAttrWithin(const cfg::Role::AttrReq& range) {
  return IsWithin(CurrentLife().AllAttrsCtrl.GetFinalAttrValue(range.Type), range.Min, range.Max);
}

bool IsCounterWithin(const cfg::Plot::CountFilterReq& range) {
  return IsWithin(PlotManager::Instance().GetCountFilter(range.Key), range.Min, range.Max);
}

// One shared talent is enough. An empty Para fails, because nothing can be found in it.
bool PlotConditionTalent(const Row& row) {
  return std::ranges::find_first_of(row.Para, CurrentLife().listTalent) != row.Para.end();
}

bool PlotConditionPeriod(const Row& row) {
  const cfg::PeriodDefine* period = CurrentLife().PromotionCtrl.CurPeriodDefine();
  return period && period->ID == row.Para.at(0);
}

// The account's money, not the life's stones.
bool PlotConditionStone(const Row& row) {
  return IsWithin(ItemHelper::GetCountByFlag(ItemFlag::Money), row.Para.at(0), row.Para.at(1));
}

bool PlotConditionAttr(const Row& row) {
  // A row without ranges passes here but fails in the "or" form below, since any_of finds nothing
  // in an empty list. The two counter checks differ in the same way.
  return std::ranges::all_of(row.AttrReq, IsAttrWithin);
}

bool PlotConditionAttrOr(const Row& row) {
  return std::ranges::any_of(row.AttrReq, IsAttrWithin);
}

// In any life of the account.
bool PlotConditionPassPlot(const Row& row) {
  return std::ranges::all_of(row.Para, [](int id) { return UserDataManager::Instance().HasSeenPlot(id); });
}

bool PlotConditionFemale(const Row& row) {
  return row.Para.empty() || row.Para[0] == GetModel<PartnerModel>().starSelectedIdex;
}

bool PlotConditionNoTrrigerPlot(const Row& row) {
  return row.Para.empty() || !PlotManager::Instance().IsHavePlotAppear(row.Para[0]);
}

bool PlotConditionCountFilter(const Row& row) {
  return std::ranges::all_of(row.CountFilterReq, IsCounterWithin);
}

bool PlotConditionCountFilterOr(const Row& row) {
  return std::ranges::any_of(row.CountFilterReq, IsCounterWithin);
}

bool PlotConditionTalentTree(const Row& row) {
  return row.Para.empty() || GetSystem<TalentTreeSystem>().CheckTalentNodeIsActive(row.Para[0]);
}

// Compares position by position, and the lengths must agree too. {-1, 3} accepts the assigned
// points {7, 3}, but neither {7, 4} nor {7, 3, 0}.
bool PlotConditionAssignAttr(const Row& row) {
  constexpr int kAnyValue = -1;
  const auto matches = [](int wanted, int assigned) { return wanted == kAnyValue || wanted == assigned; };
  return !row.Para.empty() && std::ranges::equal(row.Para, CurrentLife().AsignAttrList, matches);
}

constexpr PlotCondition kConditions[] = {
    {TALENTREQ, "天赋条件不满足", PlotConditionTalent},
    {PERIODREQ, "境界条件不满足", PlotConditionPeriod},
    {STONEREQ, "灵石条件不满足", PlotConditionStone},
    {ATTRREQ, "属性且的关系条件不满足", PlotConditionAttr},
    {ATTRORREQ, "属性或的关系条件不满足", PlotConditionAttrOr},
    {PASSPLOTREQ, "之前通过某个剧情条件不满足", PlotConditionPassPlot},
    {FEMALEREQ, "女主条件不满足", PlotConditionFemale},
    {NOTRRIGERPLOT, "没有触发过某个剧情条件不满足", PlotConditionNoTrrigerPlot},
    {COUNTFILTERREQ, "点数且的关系条件不满足", PlotConditionCountFilter},
    {COUNTFILTERORREQ, "点数或的关系条件不满足", PlotConditionCountFilterOr},
    {HASACTIVETALENTTREE, "天赋树没有该天赋", PlotConditionTalentTree},
    {ASIGNATTRREQ, "初始点数不满足", PlotConditionAssignAttr},
};

}  // namespace

const PlotCondition* FindFailedCondition(std::span<const int> conditionIds) {
  for (const int id : conditionIds) {
    const Row* row = ConfigManager::Tables().PlotCondition.GetOrDefault(id);
    if (!row) continue;
    const PlotCondition* condition = std::ranges::find(kConditions, row->Type, &PlotCondition::Type);
    // A type that has no entry in kConditions counts as met, so the end test must come before the
    // entry is used. The returned pointer leads into that constant table and stays valid.
    if (condition != std::end(kConditions) && !condition->Check(*row)) return condition;
  }
  return nullptr;
}

}  // namespace Game

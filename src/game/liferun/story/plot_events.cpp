/*
 * Carries out the event of the plot that the player steps on from. Some events decide at once and
 * jump through the plot manager, using a position in ListEvent as the branch. Others open a view
 * or start a fight and return, and the story moves on when the answer reaches one of the plot
 * manager's callbacks. Until then IsPlotEventPending holds GetNextPlot back, so the same event is
 * not run a second time. Random branches go through KeptOffers, which ties them to the current
 * plot.
 */
#include "game/liferun/story/plot_events.h"

#include "engine/format/arithmetic.h"
#include "game/liferun/battle/battle_system.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/run_screens.h"
#include "game/liferun/run_stage.h"
#include "game/liferun/story/plot_manager.h"
#include "game/liferun/story/random_draw.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "ui/core/views.h"

namespace Game {
namespace {

int FinalValue(AttrType type) {
  return CurrentLife().AllAttrsCtrl.GetFinalAttrValue(type);
}

// A branch beyond the list becomes id 0, which is a plot error unless the active table has a row
// 0.
void JumpToBranch(const PlotDefine& plot, size_t branch) {
  PlotManager::Instance().GetPlotDefineByID(branch < plot.ListEvent.size() ? plot.ListEvent[branch] : 0);
}

// As many different positions below `poolSize` as the plot's RandomNum asks for, in the order drawn. A continued life
// gets the positions that were drawn before it was left.
std::vector<size_t> DrawBranches(const PlotDefine& plot, size_t poolSize) {
  // The lambda runs only if no offers are kept for the current plot, so the story stream is not
  // advanced when the old ones are reused.
  const std::vector<int> kept = PlotManager::Instance().KeptOffers([&plot, poolSize] {
    RandomGenerator luck = RuleStreams::Next(Outcome::kStory);
    const std::vector<int>& range = plot.RandomNum;
    // A single number is the count itself. With two, the upper one is raised by one for the call:
    // {2, 4} asks for Range(2, 5). The addition saturates, so the largest int does not wrap round
    // to a negative bound.
    const int count = range.size() > 1 ? luck.Range(range[0], SaturatingAdd(range[1], 1)) : range.at(0);
    std::vector<int> pool(poolSize);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !pool.empty()) drawn.push_back(TakeRandom(pool, luck));
    // Asking for more than the pool holds is logged, and the whole pool is used.
    if (std::ssize(drawn) < count) Log::Warning("随机数index: 0, temp的长度: 0");
    return drawn;
  });
  std::vector<size_t> branches;
  // Kept positions may come from a save instead of the draw above, so they are checked against the
  // pool before they serve as indices. With a poolSize of 3, a kept 3 or -1 is dropped.
  for (const int branch : kept) {
    if (branch >= 0 && static_cast<size_t>(branch) < poolSize) branches.push_back(static_cast<size_t>(branch));
  }
  return branches;
}

// AttrCompare and ListEvent run in parallel, so the position of the highest attribute is the
// branch. On a tie the earlier one wins: values 5, 9 and 9 lead to branch 1. An empty AttrCompare
// leads to branch 0.
void PlotEventFromSelfAttrHigh(const PlotDefine& plot) {
  JumpToBranch(plot, std::ranges::max_element(plot.AttrCompare, {}, FinalValue) - plot.AttrCompare.begin());
}

void PlotEventSelectAB(const PlotDefine& plot) {
  // The mark lasts until CallBackSelectEvent or a change of plot clears it. If it is still set
  // when a life is continued, Init runs this event again.
  PlotManager::Instance().AskChoice();
  OpenView<SelectEventView>(SelectEventViewParam{.idPlotCurr = plot.ID});
}

void PlotEventRandomSelect(const PlotDefine& plot) {
  // The view receives a pointer to the row, so `plot` must be a row that outlives this call, not a
  // temporary.
  SelectEventViewParam param{.plotDefine = &plot};
  for (const size_t branch : DrawBranches(plot, plot.ListEvent.size())) {
    param.ListEvent.push_back(plot.ListEvent[branch]);
    // ListSelect holds the option texts in the order of ListEvent. If it is shorter, at() throws
    // instead of reading past its end.
    param.ListEventContent.push_back(plot.ListSelect.at(branch));
  }
  PlotManager::Instance().AskChoice();
  OpenView<SelectEventView>(std::move(param));
}

void OpenShop(const PlotDefine& plot, std::string itemType, std::string title) {
  OpenView<BuyItemView>(BuyItemViewParam{.title = std::move(title),
                                         .plots = {plot.ListEvent.at(0), plot.ListEvent.at(1)},
                                         .itemType = std::move(itemType)});
}

// The last branch is the one after a death.
void PlotEventEnterRandomMultiBattle(const PlotDefine& plot) {
  std::vector<int> fights;
  // The last branch is kept out of the draw: four branches give positions 0 to 2. The max keeps an
  // empty list from wrapping the unsigned size to a huge number; it gives a pool of 0.
  for (const size_t branch : DrawBranches(plot, std::max<size_t>(plot.ListEvent.size(), 1) - 1)) {
    fights.push_back(plot.ListEvent[branch]);
  }
  GetSystem<BattleSystem>().EnterRandomMultiBattle(plot, std::move(fights));
}

void PlotEventDead() {
  StaticHelper::DeadAction(false);
  if (RunStage* stage = RunStage::Current()) stage->SetMask(true);
}

// ContentIndexAdd comes last because it picks the new year's plot itself, which must not happen
// before the dungeon's outcome has been handled.
void EndDungeon(bool isPass) {
  PlotManager::Instance().PassFunben(isPass);
  if (RunStage* stage = RunStage::Current()) stage->OnLeaveFuben();
  PlotManager::Instance().ContentIndexAdd();
}

// A view that is still opening counts as well. Otherwise a second step in that moment would run
// the event again.
template <class Popup>
bool IsUp() {
  return IsViewOpen<Popup>() || IsViewOpening<Popup>();
}

}  // namespace

void RunPlotEvent(const PlotDefine& plot) {
  using enum cfg::TypeEvent;
  switch (plot.TypeEvent) {
    case Union:
      return JumpToBranch(plot, 0);
    case SelectByAttrSingle:
      // Meeting the needed value exactly is a pass: with 10 needed, 10 takes branch 0 and 9 takes
      // branch 1.
      return JumpToBranch(plot, FinalValue(plot.AttrSingleNeedType) >= plot.AttrSingleNeedValue ? 0 : 1);
    case FromSelfAttrHigh:
      return PlotEventFromSelfAttrHigh(plot);
    case SelectAB:
      return PlotEventSelectAB(plot);
    case RandomSelect:
      return PlotEventRandomSelect(plot);
    case TreasureDrawCard:
      return OpenShop(plot, "Soul", "法宝购买");
    case Consumable:
      return OpenShop(plot, "Consumable", "丹药购买");
    case Battle:
      return GetSystem<BattleSystem>().StartFighting(plot);
    case EnterMultiBattle:
      return GetSystem<BattleSystem>().EnterMultiBattle(plot);
    case EnterRandomMultiBattle:
      return PlotEventEnterRandomMultiBattle(plot);
    case MultiBattle:
      return GetSystem<BattleSystem>().MultiBattle(plot);
    case LeaveMultiBattle:
      return GetSystem<BattleSystem>().LeaveMultiBattle(plot);
    case Dead:
      return PlotEventDead();
    case Succ:
      return StaticHelper::SuccAction();
    case PassFuben:
    case LeaveFuben:
      return EndDungeon(plot.TypeEvent == PassFuben);
    case JumpToYear:
    case MiniGame:
      return;  // The validator refuses both: the story would stay here for good.
  }
}

bool IsPlotEventPending() {
  return IsUp<SelectEventView>() || IsUp<BuyItemView>() || GetSystem<BattleSystem>().IsInBattle();
}

}  // namespace Game

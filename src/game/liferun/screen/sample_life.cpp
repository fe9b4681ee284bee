/*
 * Builds a playable life by calling the systems directly, then opens the run screen on it.
 * OpenSampleLife builds one only if that screen is not open yet, and so leaves a life under way as
 * it is. ShowSampleLife goes through it and then runs a few plots on a life that was just built.
 * Both end by closing the tribulation prompt.
 */
#include "game/liferun/screen/sample_life.h"

#include "config/config_manager.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/companions/partner/partner_model.h"
#include "game/items/formations/zhen_fa_system.h"
#include "game/items/souls/general_soul_system.h"
#include "game/items/techniques/treasure_system.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/start/character_select_view.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

constexpr int kStartingPoints = 20;
constexpr int kStones = 1280;
constexpr int kAge = 19;
constexpr size_t kPlotsShown = 4;

void Equip() {
  // The tables used here must each have a row, since front() and back() are undefined on an empty
  // list. The last soul is added because PrepareSampleLife already gave the first.
  const cfg::Tables& tables = ConfigManager::Tables();
  GetSystem<GeneralSoulSystem>().AddSoulItem(tables.SoulBase.DataList.back().ID);
  GetSystem<TreasureSystem>().AddTreasure(tables.Treasure.DataList.front().ID, 0);
  GetSystem<TreasureSystem>().AddTreasure(tables.Treasure.DataList.back().ID, 1);
  GetSystem<ZhenFaSystem>().AddZhenFa(tables.ZhenFa.DataList.front().ID, 0);
}

// One that has come due would ask to be entered, and cover the screen.
Task<> PutOffTribulation() {
  PlotManager::Instance().UpdateFubenStatus();
  // A prompt that is still opening is waited for, so that the close comes after it has opened.
  co_await WaitUntil([] { return !IsViewOpening<RobSureView>(); });
  CloseView<RobSureView>();
}

}  // namespace

void PrepareSampleLife() {
  const cfg::Tables& tables = ConfigManager::Tables();
  CurrentLife().ResetValue();
  SelectCharacterToAddTalent(StaticHelper::freeCharacterID);
  GetSystem<ImmortalSystem>().ConfirmImmortalType(1);
  // Needs at least one partner, as begin() of an empty map must not be dereferenced.
  GetModel<PartnerModel>().starSelectedIdex = GetModel<PartnerModel>().partnerDefines.begin()->first;
  ResetHoldingsForNewLife();
  StartingPoints points;
  // Points are granted, then spread, and only then handed to the life by EndowNewLife.
  points.Grant(kStartingPoints);
  RandomGenerator luck = RuleStreams::Next(Outcome::kStartingPoints);
  points.SpreadAtRandom(luck);
  EndowNewLife(points, tables.SoulBase.DataList.front().ID);
}

Task<> OpenSampleLife() {
  if (!IsViewOpen<MainView>()) {
    PrepareSampleLife();
    CurrentLife().SetStone(kStones);
    // Above the childhood limit of 15 in run_scene.cpp, so the hero no longer has the child's
    // look.
    CurrentLife().SetLifeCurr(kAge);
    Equip();
  }
  co_await OpenView<MainView>();
  co_await PutOffTribulation();
}

Task<> ShowSampleLife() {
  // Must be read before OpenSampleLife, which opens the screen and would make the answer true
  // every time.
  const bool isUnderWay = IsViewOpen<MainView>();
  co_await OpenSampleLife();
  if (isUnderWay) co_return;

  PlotManager& story = PlotManager::Instance();
  const auto isQuiet = [](const PlotDefine& plot) { return plot.Pid == 0 && plot.Index > 0 && !plot.IsHaveEvent; };
  for (const PlotDefine& plot : story.Plot().DataList | std::views::filter(isQuiet) | std::views::take(kPlotsShown)) {
    // Called for its effect on the story and not for the row, which is already at hand.
    story.GetPlotDefineByID(plot.ID);
  }
  // Repeated because plots have run since OpenSampleLife did the same.
  co_await PutOffTribulation();
}

}  // namespace Game

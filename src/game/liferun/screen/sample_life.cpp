#include "game/liferun/screen/sample_life.h"

#include "config/config_manager.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/companions/partner/partner_model.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/start/character_select_view.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

constexpr int kStartingPoints = 20;
constexpr int kStones = 1280;
constexpr int kAge = 19;
constexpr size_t kPlotsShown = 4;

void Equip(MainView& screen) {
  const cfg::Tables& tables = ConfigManager::Tables();
  for (const int id :
       {tables.SoulBase.DataList.front().ID, tables.SoulBase.DataList.back().ID, tables.Treasure.DataList.front().ID,
        tables.Treasure.DataList.back().ID, tables.ZhenFa.DataList.back().ID}) {
    screen.GetByPlotGains(id);
  }
}

}  // namespace

void PrepareSampleLife() {
  const cfg::Tables& tables = ConfigManager::Tables();
  CurrentLife().ResetValue();
  SelectCharacterToAddTalent(StaticHelper::freeCharacterID);
  GetSystem<ImmortalSystem>().ConfirmImmortalType(1);
  GetModel<PartnerModel>().starSelectedIdex = GetModel<PartnerModel>().partnerDefines.begin()->first;
  ResetHoldingsForNewLife();
  StartingPoints points;
  points.Grant(kStartingPoints);
  points.SpreadAtRandom();
  EndowNewLife(points, tables.SoulBase.DataList.front().ID);
}

Task<> ShowSampleLife() {
  if (IsViewOpen<MainView>()) {
    co_await OpenView<MainView>();
    co_return;
  }
  PrepareSampleLife();
  CurrentLife().SetStone(kStones);
  CurrentLife().SetLifeCurr(kAge);
  Equip(*(co_await OpenView<MainView>()).As<MainView>());

  PlotManager& story = PlotManager::Instance();
  const auto isQuiet = [](const PlotDefine& plot) { return plot.Pid == 0 && plot.Index > 0 && !plot.IsHaveEvent; };
  for (const PlotDefine& plot : story.Plot().DataList | std::views::filter(isQuiet) | std::views::take(kPlotsShown)) {
    story.GetPlotDefineByID(plot.ID);
  }
}

}  // namespace Game

/*
 * Tells whether an id from a stored life still names a row of the loaded config. Each check asks
 * the tables that ConfigManager holds at the moment of the call and keeps nothing itself. Plots
 * and dungeons are spread over several tables, so there an id passes as soon as one of them has
 * it.
 */
#include "game/state/life/stored_tables.h"

#include "config/config_manager.h"
#include "game/liferun/story/plot_tables.h"

namespace Game::StoredTables {
namespace {

const cfg::Tables& Tables() {
  return ConfigManager::Tables();
}

}  // namespace

bool HasCharacter(int id) {
  return Tables().Character.Contains(id);
}
bool HasTalent(int id) {
  return Tables().Talent.Contains(id);
}
bool HasPeriod(int id) {
  return Tables().Period.Contains(id);
}
bool HasFetter(int id) {
  return Tables().Fetters.Contains(id);
}
bool HasItem(int id) {
  return Tables().Item.Contains(id);
}
bool HasSoul(int id) {
  return Tables().SoulBase.Contains(id);
}
bool HasTechnique(int id) {
  return Tables().Treasure.Contains(id);
}
bool HasFormation(int id) {
  return Tables().ZhenFa.Contains(id);
}
bool HasTalisman(int id) {
  return Tables().ItemFuLu.Contains(id);
}
bool HasElixir(int id) {
  return Tables().Consumable.Contains(id);
}
bool HasAttribute(int type) {
  // Found by the Key column, not by a row id. A number that no row bears finds nothing and gives
  // false.
  return Tables().Attr.FindBy(&cfg::Role::AttrCfg::Key, static_cast<cfg::Role::AttrType>(type)) != nullptr;
}
bool HasImmortal(int type) {
  return Tables().Immortals.FindBy(&cfg::Immortal::ImmortalCfg::ImmortalType, type) != nullptr;
}

// Goes through the stories and then the dungeon plots of each mode, stopping at the first hit, so
// true does not tell which mode the plot belongs to.
bool HasPlot(int id) {
  using enum PLOTTYPE;
  for (const PLOTTYPE mode : {PlotType1, PlotType2, PlotType3, PlotType4}) {
    for (const cfg::PlotTable* table : StoriesOf(mode)) {
      if (table->Contains(id)) return true;
    }
    for (const cfg::PlotTable* table : FubenPlotsOf(mode)) {
      if (table->Contains(id)) return true;
    }
  }
  return Tables().PlotFubenMystery.Contains(id) || Tables().PlotFubenDovOrozOvo.Contains(id);
}

bool HasDungeon(int id) {
  const cfg::Tables& t = Tables();
  return std::ranges::any_of(
      std::array{&t.Fuben1, &t.Fuben2, &t.Fuben3, &t.FubenMystery, &t.BigFuben, &t.FubenDovOrozOvo},
      [id](const cfg::FubenTable* table) { return table->Contains(id); });
}

}  // namespace Game::StoredTables

/*
 * Registers the components and views for starting and settling a life. The settlement also gets an
 * opener that fills the current life with sample values before it shows.
 */
#include "game/liferun/life_run_views.h"

#include "config/config_manager.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/liferun/start/assign_attr_view.h"
#include "game/liferun/start/character_select_view.h"
#include "game/liferun/start/select_big_plot_view.h"
#include "game/liferun/start/select_diff_view.h"
#include "game/state/life/user_data_manager.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

void OpenSampleSettlement() {
  constexpr int kAge = 73;
  GlobalUserData& life = CurrentLife();
  life.SetLifeCurr(kAge);
  for (const cfg::JudeAttrCfg& grades : ConfigManager::Tables().JudeAttr) {
    // The remainder of the row's ID picks the threshold, which mixes the grades on the screen: ID
    // 3 takes TypeA, ID 4 takes TypeS and ID 5 takes TypeSS.
    life.AllAttrsCtrl.SetValue(grades.AttrType, std::array{grades.TypeA, grades.TypeS, grades.TypeSS}[grades.ID % 3],
                               "origin");
  }
  OpenView<FinishView>(FinishViewParam{.isDeadNatual = true});
}

}  // namespace

void RegisterLifeRunViews() {
  ComponentRegistry::Register<BigPlotItem, ItemDiffComponent, ItemCharacter, AttrStepper, SoulOffer>();
  RegisterView<SelectBigPlotView>();
  RegisterView<SelectDiffView>();
  RegisterView<CharacterSelectView>();
  RegisterView<AssignAttrView>();
  RegisterView<FinishView>(&OpenSampleSettlement);
}

}  // namespace Game

/*
 * Makes the run screen, its popups and their components known, each view with a sample to open it
 * with. RegisterPopup wraps a sample into an opener, and ShowOverLife brings up the run screen
 * when it is not open, makes the parameter and opens the popup on top. The samples write into the
 * same life and battle state that the game uses.
 */
#include "game/liferun/run_screens.h"

#include "config/config_manager.h"
#include "game/liferun/attributes/attr_line.h"
#include "game/liferun/attributes/attr_view.h"
#include "game/liferun/attributes/radar.h"
#include "game/liferun/attributes/role_view.h"
#include "game/liferun/battle/battle_step_view.h"
#include "game/liferun/battle/battle_system.h"
#include "game/liferun/battle/battle_view.h"
#include "game/liferun/battle/damage.h"
#include "game/liferun/choice/select_event_view.h"
#include "game/liferun/screen/decorations.h"
#include "game/liferun/screen/item_main_talent.h"
#include "game/liferun/screen/main_view.h"
#include "game/liferun/screen/sample_life.h"
#include "game/liferun/shop/buy_item_view.h"
#include "game/liferun/shop/confirm_give_up_view.h"
#include "game/liferun/story/plot_manager.h"
#include "game/liferun/tribulation/promotion_result_view.h"
#include "game/liferun/tribulation/rob_sure_view.h"
#include "game/liferun/tribulation/robbery_event_view.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

using cfg::Role::AttrType;

// The three real hurts add up to the final one, 64 + 21 + 38 = 123. A change to one of them has to
// be carried into the total, or the sample contradicts itself.
constexpr BattleData kSampleFight{.wuliEnemyHurt = 160,
                                  .fashuEnemyHurt = 90,
                                  .teshuEnemyHurt = 120,
                                  .teshuType = AttrType::Lei,
                                  .realWuliHurt = 64,
                                  .realFashuHurt = 21,
                                  .realTeshuHurt = 38,
                                  .realFinalHurt = 123};

// Opens a popup over the sample life, with a parameter that is made once that life is there.
template <class T>
Task<> ShowOverLife(std::function<std::any()> makeParam) {
  // A run screen that is already open is kept, and the popup then shows the life in play there.
  if (!IsViewOpen<MainView>()) co_await OpenSampleLife();
  // The parameter is made only after the wait above, since a maker such as SampleBattle reads the
  // current life.
  co_await OpenView<T>(makeParam());
}

// Without an argument the sample is the view's default parameter, as for RoleView.
template <class T, class Sample = typename T::ParamType>
void RegisterPopup(Sample sample = {}) {
  RegisterView<T>(Action<>([sample] {
    // A maker function is passed on to run at opening time. A ready parameter is copied into a
    // lambda, so both reach ShowOverLife in the same form.
    if constexpr (std::invocable<Sample>) {
      ShowOverLife<T>(sample);
    } else {
      ShowOverLife<T>([sample] { return sample; });
    }
  }));
}

SelectEventViewParam SampleChoice() {
  // The option lists stay empty, which makes the view offer the row's own options.
  return {.plotDefine = PlotManager::Instance().Plot().FindBy(&PlotDefine::TypeEvent, cfg::TypeEvent::SelectAB)};
}

BattleViewParam SampleBattle() {
  GetSystem<BattleSystem>().roleData = CurrentBattleRole();
  // With a single fight, the sum over the fights is that fight, so one record serves for both.
  GetSystem<BattleSystem>().battleDatas = {kSampleFight};
  return {.result = BattleResult::Win, .ultimatelyBattleData = kSampleFight};
}

RobberyEventViewParam SampleTribulation() {
  // Takes the last row, so the period table must not be empty.
  const cfg::PeriodDefine& period = ConfigManager::Tables().Period.DataList.back();
  return {.animName = period.RobberyName, .soundName = period.SoundName};
}

}  // namespace

void RegisterRunScreens() {
  ComponentRegistry::Register<AttrLine, AutoPlayButton, BattleDisplay, BattleHPCtrl, DamageSheet, DetailBubble,
                              EquipmentPanel, EquipmentSlot, ItemFubenComponent, ItemHurtInfo, ItemJump, ItemMainPlot,
                              ItemMainSoulPlace, ItemMainTalent, ItemMove, ItemSelectEvent, MainHurtInfoCtrl, PlotList,
                              Radar, RunScene, ShopOffer, StatusPanel>();
  // Not registered as a popup, since it is the screen that the popups are laid over.
  RegisterView<MainView>(Action<>(&ShowSampleLife));
  // Its parameter holds all it lists, so it does not go through ShowOverLife.
  RegisterView<AttrView>(AttrViewParam{.Title = "七星功加成", .Dict = {{AttrType::XWP, 12}, {AttrType::FinI, 3}}});
  RegisterPopup<SelectEventView>(&SampleChoice);
  RegisterPopup<BuyItemView>(
      BuyItemViewParam{.title = "法宝购买", .plots = {0, 0}, .itemType = BuyItemViewParam::kSoul});
  RegisterPopup<ConfirmGiveUpView>(ConfirmGiveUpViewParam{.text = "你是否放弃法宝购买"});
  RegisterPopup<BattleView>(&SampleBattle);
  RegisterPopup<BattleStepView>(BattleStepViewParam{.data = kSampleFight});
  RegisterPopup<RoleView>();
  RegisterPopup<RobSureView>();
  RegisterPopup<RobberyEventView>(&SampleTribulation);
  RegisterPopup<PromotionResultView>();
}

}  // namespace Game

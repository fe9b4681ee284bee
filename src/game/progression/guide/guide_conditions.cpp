/*
 * Answers what the guide asks about the state of the game. FindGuideCondition turns a name from
 * the table into a function that GuideSystem calls while no guide shows; each function joins a
 * test of the top screen with one of the player's progress. IsViewReady and FindGuideTarget read
 * the live screen at every call, so their answers hold only for that moment.
 */
#include "game/progression/guide/guide_conditions.h"

#include "config/core/guide_condition.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/loose_path.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "ui/core/ui_manager.h"

namespace Game {
namespace {

bool HasNeverLived() {
  return UserDataManager::Instance().plotUserData().plots.empty();
}

bool IsAtHome() {
  // The elixirs are a sheet of the home screen, and cover its buttons.
  return IsViewReady("VitalSpiritView") && !FindGuideTarget("VitalSpiritView/elixirScrollView");
}

bool HasElixir() {
  return !ItemHelper::GetItemListByJumpType(cfg::item::JumpType::JumpToZhenYuan, OutsideBag).empty();
}

}  // namespace

GuideCondition FindGuideCondition(std::string_view name) {
  const std::optional<cfg::GuideConditionName> known = Engine::ParseEnum<cfg::GuideConditionName>(name);
  if (!known) return nullptr;
  // Every name has its case, or this does not compile.
  switch (*known) {
    using enum cfg::GuideConditionName;
    // The lambdas capture nothing, which lets them convert to the plain function pointer
    // GuideCondition.
    case FirstVisit:
      return [] { return IsAtHome() && HasNeverLived(); };
    case FirstDifficulty:
      return [] { return IsViewReady("SelectDiffView") && HasNeverLived(); };
    case FirstPath:
      return [] { return IsViewReady("CharacterSelectView") && HasNeverLived(); };
    case FirstAttributes:
      return [] { return IsViewReady("AssignAttrView") && HasNeverLived(); };
    case FirstYear:
      // A life that has already ended does not count, even with LifeCurr at 1.
      return [] { return IsViewReady("MainView") && CurrentLife().LifeCurr() <= 1 && !CurrentLife().HasEnded(); };
    case FirstSettlement:
      return [] { return IsViewReady("FinishView") && !CurrentLife().Goods().empty(); };
    case FirstElixir:
      // Can hold together with FirstPoint; GuideSystem then starts whichever comes first in the
      // table.
      return [] { return IsAtHome() && !HasNeverLived() && HasElixir(); };
    case FirstPoint:
      return [] { return IsAtHome() && !HasNeverLived() && GetModel<VitalSpiritModel>().Addpoint > 0; };
  }
  return nullptr;
}

bool IsViewReady(std::string_view viewName) {
  const Handle<UIView> top = GetTopView();
  // Being on top is not enough: while its canvas group is not interactable, the view counts as not
  // ready.
  return top && top->Name() == viewName && top->Controller()->canvasGroup->IsInteractable();
}

Handle<SceneObject> FindGuideTarget(std::string_view path) {
  // Asks for an existing manager, so that a mere query does not create one.
  const Handle<UIManager> manager = UIManager::ExistingInstance();
  if (!manager || path.empty()) return nullptr;
  const auto found = FindAllShown(manager->SafeAreaRT()->Children(), path);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Game

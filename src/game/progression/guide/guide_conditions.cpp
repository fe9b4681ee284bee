#include "game/progression/guide/guide_conditions.h"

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

struct NamedCondition {
  std::string_view name;
  GuideCondition holds;
};

constexpr NamedCondition kConditions[] = {
    {"FirstVisit", [] { return IsAtHome() && HasNeverLived(); }},
    {"FirstDifficulty", [] { return IsViewReady("SelectDiffView") && HasNeverLived(); }},
    {"FirstPath", [] { return IsViewReady("CharacterSelectView") && HasNeverLived(); }},
    {"FirstAttributes", [] { return IsViewReady("AssignAttrView") && HasNeverLived(); }},
    {"FirstYear", [] { return IsViewReady("MainView") && CurrentLife().LifeCurr() <= 1 && !CurrentLife().HasEnded(); }},
    {"FirstSettlement", [] { return IsViewReady("FinishView") && !CurrentLife().Goods().empty(); }},
    {"FirstElixir", [] { return IsAtHome() && !HasNeverLived() && HasElixir(); }},
    {"FirstPoint", [] { return IsAtHome() && !HasNeverLived() && GetModel<VitalSpiritModel>().Addpoint > 0; }},
};

}  // namespace

GuideCondition FindGuideCondition(std::string_view name) {
  const auto* found = std::ranges::find(kConditions, name, &NamedCondition::name);
  return found == std::end(kConditions) ? nullptr : found->holds;
}

bool IsViewReady(std::string_view viewName) {
  const Handle<UIView> top = GetTopView();
  return top && top->Name() == viewName && top->Controller()->canvasGroup->IsInteractable();
}

Handle<SceneObject> FindGuideTarget(std::string_view path) {
  const Handle<UIManager> manager = UIManager::ExistingInstance();
  if (!manager || path.empty()) return nullptr;
  const auto found = FindAllShown(manager->SafeAreaRT()->Children(), path);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Game

// The guide waits for a screen and then for a widget on it, so a name that the game cannot find leaves a group that
// never plays or a tap that never comes.
#include <fmt/ranges.h>

#include <ranges>

#include "config/core/guide_condition.h"
#include "config/pack/rules/rules.h"

namespace cfg::pack {
namespace {

void CheckCondition(Validator& v, const GuideGroup& group) {
  const auto names = Engine::EnumEntries<GuideConditionName>();
  const bool known = Engine::ParseEnum<GuideConditionName>(group.Condition).has_value();
  v.Require(known, group, "Condition", "{} is no guide condition; there are {}", group.Condition,
            fmt::join(names | std::views::transform(&Engine::EnumEntry<GuideConditionName>::name), ", "));
}

// Screens and widgets are looked for only among the assets, when there are any.
// `at` leads the step's fields: "StepList[2].".
void CheckStepNames(Validator& v, const GuideGroup& group, const GuideStep& step, const std::string& at) {
  if (!step.FocusView.empty()) {
    v.Require(!v.HasAssets() || v.HasScreen(step.FocusView), group, at + "FocusView", "there is no screen {}",
              step.FocusView);
  }
  if (step.ClickTarget.empty()) return;
  // Without a screen to wait for, the path's first name is taken for its screen, if there is one of that name.
  const std::string_view view = step.FocusView.empty()
                                    ? std::string_view(step.ClickTarget).substr(0, step.ClickTarget.find('/'))
                                    : step.FocusView;
  if (const Engine::NameTree* screen = v.Screen(group, at + "ClickTarget", view)) {
    v.Require(Engine::HasLoosePath({*screen}, step.ClickTarget), group, at + "ClickTarget",
              "the screen {} has nothing at {}", view, step.ClickTarget);
  }
}

}  // namespace

void CheckGuide(Validator& v) {
  v.Unique(v.tables.TbGuide, "Condition", &GuideGroup::Condition);
  for (const auto& group : v.tables.TbGuide) {
    v.Require(group.Id > 0, group, "Id", "must be above 0");
    CheckCondition(v, group);
    for (std::size_t index = 0; index < group.StepList.size(); ++index) {
      const GuideStep& step = group.StepList[index];
      const std::string at = fmt::format("StepList[{}].", index);
      v.Require(step.Type >= 0 && step.Type <= 2, group, at + "Type", "must be from 0 to 2");
      v.Require(step.Type == 0 || !step.ClickTarget.empty(), group, at + "ClickTarget", "a tap step needs one");
      CheckStepNames(v, group, step, at);
    }
  }
}

}  // namespace cfg::pack

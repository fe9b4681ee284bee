/*
 * Grades the current life against the config tables: a word and radar ratio per attribute, and one
 * title for the whole. Both judgements read CurrentLife() at the time of the call, so they must
 * run before the life's values are reset.
 */
#include "game/liferun/settlement/judgement.h"

#include "config/config_manager.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

// Thresholds are inclusive and tested from the top down: a value equal to TypeS but short of
// TypeSS is an S, and whatever misses TypeA is a B.
Verdict WordFor(int value, const cfg::JudeAttrCfg& grades) {
  using enum cfg::TypeQuality;
  const cfg::VerticalDefine& constants = ConfigManager::Constants();
  if (value >= grades.TypeSS) return {.name = constants.AttrDescSS, .quality = SS};
  if (value >= grades.TypeS) return {.name = constants.AttrDescS, .quality = S};
  if (value >= grades.TypeA) return {.name = constants.AttrDescA, .quality = A};
  return {.name = constants.AttrDescB, .quality = B};
}

bool IsEarned(const cfg::JudeTitleCfg& title) {
  const auto age = static_cast<float>(CurrentLife().LifeCurr());
  return title.ReqAge.x <= age && age <= title.ReqAge.y && CurrentLife().AllAttrsCtrl.CheckValueByList(title.ReqAttr);
}

}  // namespace

std::string Verdict::Colored() const {
  return fmt::format("<color={}>{}</color>", StaticHelper::GetColorByAchieve(quality), name);
}

std::optional<AttrGrade> JudgeAttr(AttrType type) {
  const cfg::JudeAttrCfg* grades = ConfigManager::Tables().JudeAttr.FindBy(&cfg::JudeAttrCfg::AttrType, type);
  if (!grades) return std::nullopt;
  const int value = CurrentLife().AllAttrsCtrl.GetFinalAttrValue(type);
  // The floor of 1 keeps a Max of zero from dividing by zero; 150 against a Max of 100 gives 1.5,
  // which is clamped to 1.
  const float ratio = static_cast<float>(value) / static_cast<float>(std::max(1, grades->Max));
  return AttrGrade{.word = WordFor(value, *grades), .ratio = std::clamp(ratio, 0.0F, 1.0F)};
}

Verdict JudgeTitle() {
  const cfg::JudeTitleCfg* best = nullptr;
  for (const cfg::JudeTitleCfg& title : ConfigManager::Tables().JudeTitle) {
    // The strict comparison leaves a tie in Priority to the earlier row.
    if ((!best || title.Priority > best->Priority) && IsEarned(title)) best = &title;
  }
  return best ? Verdict{.name = best->Name, .quality = best->Quality} : Verdict{.name = "平平无奇"};
}

}  // namespace Game

/*
 * Writes the four damage figures into the sheet's rows and gives each row's button a bubble that
 * explains it. A single fight gets patterns filled with its numbers, a total gets general texts,
 * and only a single battle's total still shows the numbers of the final step. The talisman's
 * values and the character's ratios and defences are not part of the record: they are read when
 * the sheet is shown.
 */
#include "game/liferun/battle/damage_sheet.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "engine/format/pattern.h"
#include "game/items/talismans/fu_lu_model.h"
#include "game/liferun/battle/battle_system.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

// Rounds instead of truncating, because a ratio made from a whole percent may come back slightly
// below it as a float.
int Percent(float ratio) {
  return RoundToInt(ratio * 100);
}

// The order is physical, magic, special, final. LinesOf, kKinds and the sheet's lines and buttons
// share it, since Show pairs them by index.
std::array<std::string, 4> DetailsOf(const BattleData& data, DamageSheet::Subject subject) {
  const cfg::VerticalDefine& texts = ConfigManager::Constants();
  const BattleRoleData& role = GetSystem<BattleSystem>().roleData;
  const auto& talisman = GetModel<FuLuModel>();
  // Only the sum of a multi-battle's fights has no single ratio to show.
  const std::string final = subject.isTotal && subject.isMulti
                                ? texts.MultiBattleHurtInfoFinall
                                : FormatPattern(texts.BattleHurtInfoFinall, data.realWuliHurt, data.realFashuHurt,
                                                data.realTeshuHurt, Percent(role.finalRadio));
  if (subject.isTotal) {
    return {texts.MultiBattleHurtInfoWuLi, texts.MultiBattleHurtInfoFaShu, texts.MultiBattleHurtInfoTeshu, final};
  }
  return {FormatPattern(texts.BattleHurtInfoWuLi, data.wuliEnemyHurt, talisman.GetValueByAttrType(AttrType::WuliI),
                        data.realwuliHDDerate, Percent(role.wuliRadio), role.wuliWKDefence),
          FormatPattern(texts.BattleHurtInfoFaShu, data.fashuEnemyHurt, talisman.GetValueByAttrType(AttrType::FaShuI),
                        data.realfashuHDDerate, Percent(role.fashuRadio), role.fashuFKDefence),
          FormatPattern(texts.BattleHurtInfoTeshu, data.teshuEnemyHurt, StaticHelper::GetAttrDescByType(data.teshuType),
                        talisman.GetValueByAttrType(data.teshuType), Percent(data.teshuRadio), role.xwDefence),
          final};
}

std::array<std::string, 4> LinesOf(const BattleData& data, bool isTotal) {
  const std::string_view taken = isTotal ? "受到总" : "受到";
  // A total names no element, as its record keeps only the last special type while its fights may
  // have had several.
  const std::string element = isTotal ? "" : StaticHelper::GetAttrKeyNameByType(data.teshuType);
  return {fmt::format("{}物理伤害：{}", taken, data.realWuliHurt),
          fmt::format("{}法术伤害：{}", taken, data.realFashuHurt),
          fmt::format("{}属性伤害：{}{}", taken, data.realTeshuHurt, element.empty() ? "" : "（" + element + "）"),
          fmt::format("{}伤害：{}", taken, data.realFinalHurt)};
}

}  // namespace

void DamageSheet::Show(const BattleData& data, Subject subject, Handle<DetailBubble> bubble) {
  constexpr std::array kKinds{"物理", "法术", "属性", "最终"};
  const auto texts = LinesOf(data, subject.isTotal);
  const auto details = DetailsOf(data, subject);
  for (size_t i = 0; i < kKinds.size(); ++i) {
    lines.at(i)->SetText(texts[i]);
    const std::string title = fmt::format("受到的{}{}伤害", subject.isTotal ? "总" : "", kKinds[i]);
    const Handle<Button> button = buttons.at(i);
    // The handler runs after Show has returned, so it holds its own copies of the title and the
    // detail.
    button->onClick.Set([=, detail = details[i]] { bubble->Show(*button, title, detail); });
  }
  textTZBearHurt->SetText("{}", GetSystem<BattleSystem>().roleData.tzDefence);
  // A bubble left open from an earlier tab would explain figures that are no longer shown.
  bubble->Hide();
}

}  // namespace Game

/*
 * Draws the parts that the soul screens have in common: the fragment bar, the talent rows and the
 * attribute lines. Levels, costs and talents come from GeneralSoulSystem, while texts come from
 * the config tables. SoulViewParam carries only an ID and looks its row up on each call.
 */
#include "game/items/souls/soul_widgets.h"

#include <fmt/ranges.h>

#include "config/config_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

// Half see-through, so that the label stays legible on them.
const Color kRisingFill = Color::FromBytes({255, 217, 60, 130});
const Color kTopLevelFill = Color::FromBytes({255, 121, 60, 170});

}  // namespace

void SoulProgressBar::Show(const SoulBaseCfg& soul) const {
  const GeneralSoulSystem& souls = GetSystem<GeneralSoulSystem>();
  const Handle<ProgressBar> bar = GetComponent<ProgressBar>();
  // At the top level a full bar replaces the fragment count. Both branches set the colour, because
  // the same bar may have shown another soul before.
  if (souls.IsAtTopLevel(soul.ID)) {
    bar->SetProgress(1.0F, "已满级");
    fill->SetColor(kTopLevelFill);
  } else {
    bar->SetProgress(ItemHelper::GetCount(soul.PieceID), souls.GetNextLevelCost(soul.ID));
    fill->SetColor(kRisingFill);
  }
}

void SoulTalentRow::Fill(CellGroup& rows, int soulId, int level, int star) {
  const auto talents = GetSystem<GeneralSoulSystem>().getSoulTalentCfgListByID(soulId, level);
  rows.Fill<SoulTalentRow>(talents, [star](SoulTalentRow& row, const SoulTalentCfg* talent) {
    // Star 2 lights the talents that need 1 or 2 and dims one that needs 3.
    const bool isLit = star >= talent->Star;
    const std::string& desc = ConfigManager::Tables().Talent.Get(talent->TalentID).Desc;
    row.starIcon->SetSpriteAt(isLit ? "CommonAtlas/Ty_Icon_Xingxing_2_1" : "CommonAtlas/Ty_Icon_Xingxing_2_2");
    row.starText->SetText("{}", talent->Star);
    row.descText->SetText(isLit ? desc : StringExtension::Coloring(desc, ColorString::grayColor));
  });
}

std::string SoulAttrLines(AllAttrsCtrl::Bonuses bonuses, std::string_view joint) {
  std::vector<std::string> lines;
  for (const auto& [type, value] : bonuses) {
    // Removes "值" from the name: "攻击值" with 5 and the default joint becomes "攻击+5". No bonuses
    // give an empty string.
    lines.push_back(fmt::format("{}{}{}", ReplaceAll(StaticHelper::GetAttrNameByType(type), "值", ""), joint, value));
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

const SoulBaseCfg& SoulViewParam::Soul() const {
  return ConfigManager::Tables().SoulBase.Get(SoulID);
}

}  // namespace Game

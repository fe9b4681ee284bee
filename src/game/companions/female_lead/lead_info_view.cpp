/*
 * Builds the page of a partner's bonuses as female lead. OnShow picks the partner by the scope in
 * the parameter, then draws her figure, the sums and the list of her stages. ShowLeadBonuses is
 * shared with the in-game screen, which passes sums of its own.
 */
#include "game/companions/female_lead/lead_info_view.h"

#include "engine/format/arithmetic.h"
#include "game/companions/partner/stage_effect_row.h"

namespace Game {
namespace {

struct BonusLine {
  std::string_view name;
  AttrType flat, percent;
};

using enum AttrType;
// The order here is the order of the texts on screen. Each entry makes two: with ZH at 5 and ZHP
// at 3, the first gives "智慧 +5" and "智慧 +3%".
constexpr BonusLine kBonusLines[] = {{"智慧", ZH, ZHP}, {"气运", QY, QYP}, {"家境", JJ, JJP}, {"魅力", ML, MLP},
                                     {"修为", XW, XWP}, {"体质", TZ, TZP}, {"物抗", WK, WKP}, {"法抗", FK, FKP}};

// Adds up the gains of every partner by attribute; a sum that would overflow stays at the limit
// instead of wrapping round.
AttrMap RoleGainsOfAll(const PartnerModel& model) {
  AttrMap sums;
  for (const int id : model.PartnerIds()) {
    for (const auto& [type, value] : model.UpdatePartnerRoleGains(id))
      sums[type] = SaturatingAdd(sums.GetOr(type), value);
  }
  return sums;
}

}  // namespace

void ShowLeadBonuses(CellGroup& texts, const AttrMap& gains) {
  std::vector<std::string> lines;
  for (const auto& [name, flat, percent] : kBonusLines) {
    lines.push_back(fmt::format("{} +{}", name, gains.GetOr(flat)));
    lines.push_back(fmt::format("{} +{}%", name, gains.GetOr(percent)));
  }
  texts.Fill<Text>(lines, [](Text& text, const std::string& line) { text.SetText(line); });
}

void UIShowSelectFemaleInfoView::OnShow() {
  if (!TryParam()) return;
  const PartnerModel& model = GetModel<PartnerModel>();
  // For the life's lead the id comes from the model and the parameter's PartnerId is ignored. The
  // sums then cover all partners, though the figure and the stage list remain hers.
  const bool isRunLead = Param().Type == PartnerScope::RunLead;
  const int id = isRunLead ? model.starSelectedIdex : Param().PartnerId;
  const PartnerDefine* stage = model.GetCurPartnerDefineByPartnerID(id);
  // Without a stage the page is left as it was. This must come before the lookup by id below,
  // which throws for an unknown partner.
  if (!stage) return;

  ui->FemaleName->SetText(model.partnerDefines.at(id).front()->Name);
  ShowFigure(ui->femaleFigure, *stage, stage->PanalPos, stage->PanalScale);
  ShowLeadBonuses(*ui->bonuses, isRunLead ? RoleGainsOfAll(model) : model.UpdatePartnerRoleGains(id));
  ui->partnerEffectListAdapter->SetItems<UIFemaleInfoDefineShow>(model.SetPartnerEfffectDesByPartnerID(id));
}

}  // namespace Game

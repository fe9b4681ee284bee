/*
 * Shows what a relic gives: its attribute bonuses as lines of text, and a list of stages with
 * their exclusive bonuses. The figures come from PartnerSystem when the view is shown, for the
 * partner and scope in the parameters.
 */
#include "game/companions/relic/relic_attr_view.h"

#include "engine/format/text.h"
#include "game/companions/relic/relic_view.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using enum AttrType;
// The lines appear in this order. An attribute missing here is not shown even if a relic adds to
// it.
constexpr AttrType kAttrList[] = {ZH, QY, JJ, ML, XW, TZ, WK, FK, ZHP, QYP, JJP, MLP, XWP, TZP, WKP, FKP, HD, HDP};

// "修为+5", and "修为+5%" for "修为百分比".
std::string DescribeBonus(AttrType type, int value) {
  const std::string name = StaticHelper::GetAttrNameByType(type);
  const std::string plain = ReplaceAll(name, "百分比", "");
  // A name that lost its suffix was a percentage, so the comparison alone decides whether "%" is
  // written.
  return fmt::format("{}+{}{}", plain, value, plain == name ? "" : "%");
}

}  // namespace

void RelicAttrItem::UpdateViews(const RelicAttrData& stage) {
  constexpr Color kLocked = Color::FromRgb(0x909090);
  const Color title = stage.IsUnLock ? Color::FromRgb(0xD9C39C) : kLocked;
  const Color body = stage.IsUnLock ? Color::White() : kLocked;
  Suo->SetActive(!stage.IsUnLock);
  StageText->SetText("{}阶", StaticHelper::NumberToChinese(stage.Stage));
  EffectText->SetText(stage.AttrDesc);
  ConditionText->SetText(stage.Desc);
  StageImage->SetColor(title);
  for (const auto& text : {EffectTitleText, TitleText, StageText}) text->SetColor(title);
  for (const auto& text : {EffectText, ConditionText}) text->SetColor(body);
}

void RelicAttrView::OnShow() {
  const PartnerSystem& partners = GetSystem<PartnerSystem>();
  const int id = Param().PartnerId;
  const Relic* relic = partners.GetRelicByPartnerId(id);
  if (!relic || !relic->RelicCfg()) return;
  ui->Name->SetText(relic->Name());
  ShowRelicFigure(ui->Sk, *relic);

  // For the lead of a run the totals cover all partners' relics, while the name, figure and stage
  // list remain those of this one partner.
  const AttrMap bonuses =
      Param().Type == PartnerScope::RunLead ? partners.GetAllAddAttrDict() : partners.GetAddAttrDictByPartnerId(id);
  ui->TopTransform->Fill<Text>(
      kAttrList, [&](Text& line, AttrType type) { line.SetText(DescribeBonus(type, bonuses.GetOr(type))); });
  ui->stageList->SetItems<RelicAttrItem>(partners.GetRelicAttrDataByPartnerId(id));
}

}  // namespace Game

/*
 * Fills a titled list with one percent row per attribute, in the fixed order given here. The
 * values come from the view's parameter; without one, an error is logged and nothing is filled.
 */
#include "game/liferun/attributes/attr_view.h"

#include "game/liferun/attributes/attr_line.h"
#include "game/state/static_helper.h"

namespace Game {

void AttrView::OnShow() {
  using enum AttrType;
  constexpr std::array kTypes{WuliI, FaShuI, FinI, XWP, ZHP, TZP, QYP, JJP, MLP, WKP, FKP, HDP};
  if (!TryParam()) return Log::Error("AttrViewParam is null");
  ui->Title->SetText(Param().Title);
  ui->Content->Fill<AttrLine>(kTypes, [this](AttrLine& line, AttrType type) {
    line.label->SetText(StaticHelper::GetAttrNameByType(type) + ":");
    line.value->SetText("{}%", Param().Dict.GetOr(type));
  });
}

}  // namespace Game

/*
 * Shows the current life's period, talents and percent attributes, and offers to give the life up.
 * OnShow fills four groups of rows through one helper, three from the life's attribute store and
 * the last from the soul model's own. While the view is shown, the talents are checked again and
 * again against a copy kept in the view.
 */
#include "game/liferun/attributes/role_view.h"

#include "game/items/souls/general_soul_model.h"
#include "game/liferun/attributes/attr_line.h"
#include "game/liferun/attributes/reduction_cap.h"
#include "game/liferun/screen/give_up.h"
#include "game/liferun/screen/item_main_talent.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using enum AttrType;

constexpr std::array kReductions{WuliI, FaShuI, FinI};
constexpr std::array kImmunities{Jin, Mu, Shui, Huo, Tu, Lei, Du};
constexpr std::array kCharacterBonuses{XWP, ZHP, TZP, QYP, JJP, MLP, WKP, FKP, HDP};
constexpr std::array kSoulBonuses{XWP, TZP, WKP, FKP, ZHP, QYP, JJP, MLP};

// A reduction at or above kReductionCap shows as the cap, coloured and with its mark. Other types
// show their full value: FinI at 95 reads 80%, XWP at 95 reads 95%.
void Fill(CellGroup& group, std::span<const AttrType> types, const AllAttrsCtrl& store) {
  group.Fill<AttrLine>(types, [&store](AttrLine& line, AttrType type) {
    const int value = store.GetFinalAttrValue(type);
    const bool isCapped = value >= kReductionCap && std::ranges::count(kReductions, type) > 0;
    line.label->SetText(StaticHelper::GetAttrNameByType(type) + "：");
    line.value->SetText(StringExtension::Coloring(fmt::format("{}%", isCapped ? kReductionCap : value),
                                                  isCapped ? "#F5B304" : "#FFFFFF"));
    line.capMark->SetActive(isCapped);
  });
}

}  // namespace

void RoleView::OnCreate() {
  OnClick(ui->buttonRebirth, [] { AskToGiveUpLife("你真的是要进入轮回吗?"); });
}

void RoleView::OnShow() {
  const GlobalUserData& life = CurrentLife();
  const cfg::PeriodDefine* period = life.PromotionCtrl.CurPeriodDefine();
  ui->textPeriod->SetText(period ? period->Name : "");
  Fill(*ui->hurts, kReductions, life.AllAttrsCtrl);
  Fill(*ui->immunes, kImmunities, life.AllAttrsCtrl);
  Fill(*ui->attrPers, kCharacterBonuses, life.AllAttrsCtrl);
  Fill(*ui->equPers, kSoulBonuses, GetModel<GeneralSoulModel>().AttrsCtrl);
  ui->bubble->Hide();
  // The copy is taken before the repeating check starts, so the check finds nothing to do until
  // the talents really change.
  shownTalents_ = CurrentLife().listTalent;
  ui->talents->SetItems<ItemMainTalent>(shownTalents_);
  RepeatWhileShown(0, &RoleView::ShowTalents);
}

void RoleView::ShowTalents() {
  const std::vector<int>& held = CurrentLife().listTalent;
  if (held == shownTalents_) return;
  shownTalents_ = held;
  ui->talents->SetItems<ItemMainTalent>(shownTalents_);
}

}  // namespace Game

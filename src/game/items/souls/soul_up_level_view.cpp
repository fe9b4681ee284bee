/*
 * Shows one soul of the collection and raises its level. UpLevel records the attributes from
 * before and after the rise in rise_, but opens nothing itself. When SoulRefreshEvent arrives,
 * OnKept redraws the screen and starts the animation, and the end of that animation calls
 * ShowRise, which opens the tips with the recorded values. Exchanging and decomposing go through
 * dialogs of their own, whose refresh events also come back to OnKept.
 */
#include "game/items/souls/soul_up_level_view.h"

#include "game/items/fetters/fetter_text.h"
#include "game/items/souls/soul_fragments.h"
#include "game/state/bag/item_helper.h"
#include "ui/audio/audio_manager.h"

namespace Game {

class SoulConversionView;
class SoulExchangeView;

namespace {

constexpr char kEnoughColor[] = "#0fff00";

}  // namespace

void SoulUpLevelView::OnCreate() {
  OnClick(ui->upLevelBtn, &SoulUpLevelView::UpLevel);
  OnClick(ui->exchangeBtn, [this] { OpenView<SoulConversionView>(Param()); });
  OnClick(ui->decomposeBtn, [this] {
    if (!GetSystem<GeneralSoulSystem>().IsAtTopLevel(Param().SoulID)) return ShowToast("未满级不能分解碎片");
    OpenView<SoulExchangeView>(Param());
  });
  ui->TabTalentList->onSelect.Add(WhileAlive(&SoulUpLevelView::ShowTalents));
}

void SoulUpLevelView::OnShow() {
  // Drops a rise left from an earlier showing, so that its tips cannot open for this one.
  rise_.reset();
  ListenWhileShown<SoulRefreshEvent>(&SoulUpLevelView::OnKept);
  ui->skeletonEffect->onComplete.Add(WhileShown(&SoulUpLevelView::ShowRise));
  // Must come before Refresh, because ShowTalents reads the selected tab.
  ui->TabTalentList->SetSelected(0);
  Refresh();
}

void SoulUpLevelView::Refresh() {
  const SoulBaseCfg& soul = Param().Soul();
  ShowItemArt(*soul.ItemID_Ref, ui->heroBg, ui->heroIcon);
  ui->heroName->SetText(ColoredName(*soul.ItemID_Ref));
  ui->descText->SetText(soul.ItemID_Ref->Desc);
  ui->levelText->SetText("{}", Level());
  ui->progress->Show(soul);
  ui->descInitAttr->SetText(SoulAttrLines(GetSystem<GeneralSoulSystem>().getSoulCurBaseAttrs(soul.ID)));
  const std::string fetters = FetterCatalogText(soul.FettersID);
  ui->descSoulFetter->SetText(fetters.empty() ? "暂无羁绊" : fetters);
  ShowTalents();
  ShowButtons();
}

void SoulUpLevelView::ShowButtons() const {
  const SoulBaseCfg& soul = Param().Soul();
  const GeneralSoulSystem& souls = GetSystem<GeneralSoulSystem>();
  const bool isTop = souls.IsAtTopLevel(soul.ID);
  // The parent is switched, so whatever sits beside the button goes with it. Raising and
  // exchanging are offered below the top level, decomposing only at it.
  ui->upLevelBtn->GetObject().Parent()->SetActive(!isTop);
  ui->exchangeBtn->GetObject().Parent()->SetActive(!isTop);
  ui->decomposeBtn->GetObject().Parent()->SetActive(isTop);

  const int held = ItemHelper::GetCount(soul.PieceID);
  const int need = souls.GetNextLevelCost(soul.ID);
  LoadSpriteHelper::SetItemSuiPian(ui->suiPianImage, soul.ItemID_Ref->Quality);
  ui->suiPianText->SetText(
      "{}/{}", StringExtension::Coloring(std::to_string(held), held < need ? ColorString::redColor : kEnoughColor),
      need);
  ui->decomposeText->SetText("碎片:{}", held);

  const cfg::item::ItemCfg& allPurpose = AllPurposeFragmentOf(soul);
  ShowItemArt(allPurpose, nullptr, ui->exchangeImage);
  ui->exchangeText->SetText("{}", ItemHelper::GetCount(allPurpose.ID));
}

// The first tab is the soul's own tier; the others look ahead.
void SoulUpLevelView::ShowTalents() const {
  const int tab = ui->TabTalentList->Selected();
  // Tab 2 asks for the talents at level 2 * kLevelsPerTier. Passing kMaxStar below lights the
  // talents whatever star the life has reached.
  const int level = tab == 0 ? Level() : tab * GeneralSoulSystem::kLevelsPerTier;
  SoulTalentRow::Fill(*ui->talentContent, Param().SoulID, level, GeneralSoulModel::kMaxStar);
}

void SoulUpLevelView::UpLevel() {
  const SoulBaseCfg& soul = Param().Soul();
  GeneralSoulSystem& souls = GetSystem<GeneralSoulSystem>();
  if (ItemHelper::GetCount(soul.PieceID) < souls.GetNextLevelCost(soul.ID)) return ShowToast("碎片不足");
  if (souls.IsAtTopLevel(soul.ID)) return ShowToast("已满级");

  // Taken before UpOneLevel, as the old values cannot be read afterwards.
  auto before = souls.getSoulCurBaseAttrs(soul.ID);
  if (!souls.UpOneLevel(soul.ID)) return;
  // Set only after a successful rise. OnKept needs it to match the event's soul, otherwise it just
  // redraws.
  rise_ = {.ID = soul.ID, .preAttrs = std::move(before), .curAttrs = souls.getSoulCurBaseAttrs(soul.ID)};
}

// The level is on the disk by now: the screen shows it, and its rise once the animation has ended.
void SoulUpLevelView::OnKept(const SoulRefreshEvent& kept) {
  Refresh();
  // An event without a risen soul, or about another one, gets no animation.
  if (kept.risenId == 0 || !rise_ || rise_->ID != kept.risenId) return;
  ui->skeletonEffect->PlayOnceAndHide("jianghun_Lvup");
  PlaySound("SFX/General Up.mp3");
}

void SoulUpLevelView::ShowRise() {
  // Emptied as it is read, so another completed animation does not open the same tips again.
  if (const auto rise = std::exchange(rise_, std::nullopt)) OpenView<SoulUpTipsView>(*rise);
}

}  // namespace Game

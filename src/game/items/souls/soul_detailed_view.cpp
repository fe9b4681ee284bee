/*
 * Shows one soul with its attributes, talents and price, and acts on it according to where it was
 * opened from. OnShow looks the soul up and keeps it in soul_, which the button handlers then
 * read. An equipped soul can be sold or taken off, one in the bag sold or put on, and a preview
 * hides both button and price rows. Each completed action closes the view.
 */
#include "game/items/souls/soul_detailed_view.h"

#include "config/config_manager.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/souls/soul_widgets.h"
#include "game/liferun/screen/main_view.h"

namespace Game {

void SoulDetailedView::OnCreate() {
  OnClick(ui->SellBtn, &SoulDetailedView::Sell);
  OnClick(ui->EquipBtn, [this] { IsEquipped() ? TakeOff() : PutOn(); });
}

void SoulDetailedView::OnShow() {
  soul_ = &ConfigManager::Tables().SoulBase.Get(Param().ID);
  const GeneralSoulModel& model = GetModel<GeneralSoulModel>();
  const int level = model.getSoulLevel(soul_->ID);
  const int star = model.getSoulStarById(soul_->ID);
  // A copy in the bag is worth one star, however many the life has.
  const int shownStar = Param().iType == SoulDetailedViewParam::InBag ? 1 : std::max(1, star);

  ui->ShowItem(*soul_->ItemID_Ref, soul_->FettersID);
  ui->StarText->SetText("{}", level);
  ui->StarList->SetStars(shownStar, GeneralSoulModel::kMaxStar);

  std::vector<cfg::Role::AddAttr> attrs;
  for (const auto& [type, value] : GetSystem<GeneralSoulSystem>().getSoulInsideAttrs(soul_->ID))
    attrs.push_back({type, value});
  ui->AttrText->SetText(SoulAttrLines(attrs));
  ui->TalentTitle->SetText(SectionTitle("【天赋】", *soul_->ItemID_Ref));
  // Talents are lit by the star the life really has, not by shownStar.
  SoulTalentRow::Fill(*ui->TalentContent, soul_->ID, level, star);

  const bool hasButtons = Param().iType != SoulDetailedViewParam::Preview;
  ui->PriceRow->SetActive(hasButtons);
  ui->ButtonRow->SetActive(hasButtons);
  // An equipped soul is priced by its star, a bag copy as a single one.
  ui->SellPrice->SetText("{}", GeneralSoulSystem::SellPrice(*soul_, IsEquipped() ? star : 1));
  ui->EquipText->SetText(IsEquipped() ? "卸下" : "装备");
}

void SoulDetailedView::Sell() {
  GeneralSoulSystem& souls = GetSystem<GeneralSoulSystem>();
  if (IsEquipped()) {
    SendEvent(SoulDetailedEvent{soul_->ID});
    souls.RemoveSoulItem(soul_->ID, true);
  } else {
    souls.SellSoulStone(soul_->ID, 1);
    GetSystem<ItemBagSystem>().RemoveBagById(soul_->ID);
  }
  Close();
}

void SoulDetailedView::TakeOff() {
  // Has to be read before RemoveSoulItem takes the soul away. The star counts the merged copies: a
  // soul at star 3 goes back to the bag as three.
  const int copies = GetModel<GeneralSoulModel>().getSoulStarById(soul_->ID);
  SendEvent(SoulDetailedEvent{soul_->ID});
  GetSystem<GeneralSoulSystem>().RemoveSoulItem(soul_->ID, false);
  GetSystem<ItemBagSystem>().AddBagById(soul_->ID, copies);
  ShowToast(ColoredName(*soul_->ItemID_Ref) + "成功卸下");
  Close();
}

void SoulDetailedView::PutOn() {
  const Handle<MainView> runScreen = GetSingletonView<MainView>();
  if (!runScreen) return;
  const GeneralSoulModel& model = GetModel<GeneralSoulModel>();
  // A free slot matters only for a soul that the life does not have yet. Another copy of one it
  // has goes towards its star.
  if (!model.IsHasSoulById(soul_->ID) && runScreen->getSoulEmptyPlace() < 0) return ShowToast("法宝栏不足空间");
  if (model.IsCanSoulUpStar(soul_->ID)) return ShowToast("法宝栏法宝已经满星");
  // The equipping is left to whoever handles the event. This method only takes the one copy out of
  // the bag.
  SendEvent(BuyItemEvent{soul_->ID});
  ShowToast(fmt::format("你装备了{}法宝", ColoredName(*soul_->ItemID_Ref)));
  GetSystem<ItemBagSystem>().RemoveBagById(soul_->ID);
  Close();
}

}  // namespace Game

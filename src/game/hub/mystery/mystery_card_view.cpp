/*
 * Lists the mystery cards and lights a flame for each active one, as far as there are flames.
 * UpdateCardUI redraws both on show and at each RefreshMysteryCardEvent. A cell fills itself from
 * the mall's data, and its button leads to Buy, which reads the card's state anew.
 */
#include "game/hub/mystery/mystery_card_view.h"

#include "config/config_manager.h"
#include "game/hub/mystery/mystery_system.h"
#include "game/mall/mall_system.h"

namespace Game {
namespace {

// Names a card's animation, and ends the name of its title's sprite.
std::string LookOf(const std::string& cardId) {
  const OrderedMap<std::string, std::string> looks{{"3001", "1"}, {"3002", "2"}, {"3003", "3"}};
  // An unknown id gets the first look: "3002" gives "2", but "9999" gives "1".
  return looks.GetOr(cardId, "1");
}

void Buy(const std::string& cardId) {
  // Cells of active cards have a click handler too, so the state is checked here and not only when
  // the cell is drawn.
  if (GetModel<MysteryModel>().IsCardActive(cardId)) {
    ShowToast("已激活");
  } else {
    MysterySystem::BuyMysterCard(ConfigManager::Tables().MysteryCardMall.Get(cardId));
  }
}

}  // namespace

void MysteryCardItem::UpdateViews(const MallItemData& card) {
  const std::string look = LookOf(card.Id);
  const bool isActive = GetModel<MysteryModel>().IsCardActive(card.Id);
  ImageTitle->SetSpriteAt("MysteryCardAtlas/Fenxiang_Word_1_" + look);
  SkeletonAnimIcon->Play(look, true);
  Desc->SetText(card.Desc);
  RewardContent->SetItems(card.RewardList);
  BuyText->SetText(isActive ? "已激活" : YuanText(card.Price));
  BuyBtn->GetComponent<Image>()->SetGrey(isActive);
  // Captures a copy of the id, since the tap comes long after the reference to the card data has
  // ended.
  BuyBtn->onClick.Set([id = card.Id] { Buy(id); });
}

void MysteryCardView::OnShow() {
  ListenWhileShown<RefreshMysteryCardEvent>(&MysteryCardView::UpdateCardUI);
  UpdateCardUI();
}

void MysteryCardView::UpdateCardUI() {
  int toLight = GetModel<MysteryModel>().GetAlreadyActivationNum();
  // With two active cards and three flames, toLight reads 2, 1 and 0, so the first two are lit.
  // The others are switched off explicitly, which keeps a redraw correct.
  for (const Handle<SceneObject>& flame : ui->topFlames) flame->SetActive(toLight-- > 0);
  ui->scrollView->SetItems<MysteryCardItem>(GetSystem<MallSystem>().GetMallDataList(MallType::MysteryCall));
}

}  // namespace Game

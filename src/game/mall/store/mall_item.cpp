/*
 * Draws one shelf entry of a currency store and handles its two kinds of tap: the price buys, the
 * picture or the tips button explains. UpdateViews stores the goods and then redraws every part
 * from that copy. ShowPrice is also called alone when the player's currency changes, and the
 * purchase animation is started from outside by an event.
 */
#include "game/mall/store/mall_item.h"

#include "game/mall/mall_system.h"
#include "game/mall/store/mall_buy_tips_view.h"
#include "game/mall/store/store_widgets.h"
#include "game/state/bag/item_helper.h"
#include "game/state/static_helper.h"

namespace Game {

void MallItem::UpdateViews(const MallItemData& model) {
  // A cell reused for other goods must not go on playing their purchase animation. A redraw of the
  // same goods lets it run on.
  if (model.Id != model_.Id) Animation->SetActive(false);
  model_ = model;
  BuyBtn->onClick.Set({this, &MallItem::onClickBuyBtn});
  BuyTipsBtn->onClick.Set({this, &MallItem::onClickBuyTipsBtn});
  goods->button->onClick.Set({this, &MallItem::onClickBuyTipsBtn});
  ShowCurrencyIcon(consumablesImage, model_.mallType);
  ShowPicture();
  ShowPrice();
  ShowDiscount();
  ShowLimit();
}

// Goods with their own picture show it under their description. Otherwise the first reward stands
// in as an item cell, and its colored name replaces a blank description.
void MallItem::ShowPicture() {
  const bool hasPicture = !model_.GoodsRes.empty() || !model_.GoodsResAtlas.empty();
  giftImage->SetActive(hasPicture);
  goods->SetActive(!hasPicture);
  name->SetText(model_.Desc);
  if (hasPicture) {
    LoadSpriteHelper::LoadSpriteByRes(giftImage, model_.GoodsResAtlas, model_.GoodsRes);
    return;
  }
  goods->Show(model_.RewardList.empty() ? cfg::item::Simple() : model_.RewardList.front());
  const cfg::item::ItemCfg* item = ItemHelper::GetItemCfg(goods->ItemId());
  if (item && StringExtension::IsNullOrEmptyOrWhiteSpace(model_.Desc)) name->SetText(ColoredName(*item));
}

// Free goods get the plain word for free; a cost is colored by whether the player can afford it.
void MallItem::ShowPrice() {
  consumablesNum->SetText(model_.Price == 0 ? PriceText(model_) : ColoredCost(model_.Price, model_.mallType));
}

// The numeral is that of the discounted price itself, which is true of goods that were 10.
void MallItem::ShowDiscount() {
  // A price of 8 shows its numeral above 折, 12 shows 特惠, and 0 hides the badge.
  constexpr int kLargestNumeral = 9;
  const int price = model_.DiscountPrice;
  discountBadge->SetActive(!model_.DiscountRes.empty() && price != 0);
  const bool hasNumeral = price >= 1 && price <= kLargestNumeral;
  leftTopText->SetText(hasNumeral ? StaticHelper::NumberToChinese(price) + "\n折" : "特\n惠");
}

void MallItem::ShowLimit() {
  const MallSystem& mall = GetSystem<MallSystem>();
  const bool isSoldOut = mall.IsSoldOut(model_);
  BuyBtn->SetActive(!isSoldOut);
  endImage->SetActive(isSoldOut);
  // The limit is shown only for goods that have one and are not sold out, where the end image
  // takes over.
  restrictionsNum->SetActive(model_.RestrictionsNum > 0 && !isSoldOut);
  restrictionsNum->SetText("限购:{}", mall.PurchasesLeft(model_));
}

// Each visible cell hears of each purchase, so it has to compare the id.
void MallItem::PlayPurchaseSuccessAnimation(const StorePurchaseEvent& purchase) {
  if (purchase.ItemId == model_.Id) Animation->PlayOnceAndHide();
}

void MallItem::onClickBuyBtn() const {
  GetSystem<MallSystem>().BuyItem(model_);
}

// A single reward needs only its item tip. Several rewards, or none, open the popup that lists the
// pack.
void MallItem::onClickBuyTipsBtn() const {
  if (model_.RewardList.size() == 1) {
    ShowItemTip(model_.RewardList.front().Id);
  } else {
    OpenView<MallBuyTipsView>(MallBuyTipsViewParam{.ItemData = model_});
  }
}

}  // namespace Game

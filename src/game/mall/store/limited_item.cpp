/*
 * Draws one pack of the limited store in a list cell and buys it for real money on a tap.
 * UpdateViews copies the pack first, since the drawing steps and the tap handler all read that
 * copy. ShowPurchasesLeft can then run alone whenever only the count may have changed.
 */
#include "game/mall/store/limited_item.h"

#include "game/mall/mall_system.h"
#include "game/mall/store/store_widgets.h"

namespace Game {
namespace {

constexpr size_t kRewardsInView = 4;

// By quality, from B.
constexpr Color kTitleOutlines[] = {Color::FromBytes({69, 102, 144, 255}), Color::FromBytes({101, 69, 144, 255}),
                                    Color::FromBytes({158, 108, 43, 255}), Color::FromBytes({144, 69, 69, 255})};

}  // namespace

void LimitedItem::UpdateViews(const MallItemData& model) {
  model_ = model;
  BuyBtn->onClick.Set({this, &LimitedItem::onClickBuyBtn});
  giftName->SetText(model_.Desc);
  ShowQuality();
  ShowPurchasesLeft();
  rewards->SetItems<ItemCell>(model_.RewardList, [](ItemCell& cell, cfg::item::Simple reward) { cell.Show(reward); });
  // A reused cell may still be scrolled to where the last pack left it.
  rewards->ScrollTo(0);
  rewards->GetScrollView()->SetEnabled(model_.RewardList.size() > kRewardsInView);
}

// Qualities count from 1 and the outlines from 0: quality 2 takes the sprites Shangpu_Di_2_1 and
// Shangpu_Di_2_2 and the outline at index 1.
void LimitedItem::ShowQuality() {
  const int quality = static_cast<int>(model_.Quality);
  if (quality < 1 || quality > std::ssize(kTitleOutlines))
    return giftName->SetOutlineColor(Color::FromBytes({0, 0, 0, 0}));
  bg->SetSpriteAt(fmt::format("CommonAtlas/Shangpu_Di_{}_1", quality));
  titleBg->SetSpriteAt(fmt::format("CommonAtlas/Shangpu_Di_{}_2", quality));
  giftName->SetOutlineColor(kTitleOutlines[quality - 1]);
}

void LimitedItem::ShowPurchasesLeft() {
  const int left = std::max(GetSystem<MallSystem>().PurchasesLeft(model_), 0);
  BuyDesc->SetText("限购：{}", left);
  BuyLabel->SetText(left > 0 ? PriceText(model_) : "已售空");
  BuyBtn->GetComponent<Image>()->SetGrey(left == 0);
}

// Asks for the count again, because a greyed button still takes taps and then has to explain
// itself.
void LimitedItem::onClickBuyBtn() const {
  MallSystem& mall = GetSystem<MallSystem>();
  if (mall.PurchasesLeft(model_) <= 0) return ShowToast("限购次数上限");
  mall.BuyItemUseRMB(model_);
}

}  // namespace Game

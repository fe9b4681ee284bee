/*
 * Shows one paid pack and sells it. Show keeps a copy of the pack, which the price label and the
 * later press both rely on.
 */
#include "game/mall/gifts/pack_face.h"

#include "game/mall/mall_system.h"

namespace Game {

void PackFace::Show(const MallItemData& pack, const std::string& description) {
  constexpr int kCentsPerYuan = 100;
  // Stored first, because IsBought below looks up the id of pack_. The price is in cents: 600
  // shows as 6.
  pack_ = pack;
  Title->SetText(pack.Name);
  Desc->SetText(description);
  Price->SetText(IsBought() ? "已购买" : fmt::format("{}元", pack.Price / kCentsPerYuan));
  Contents->SetItems(pack.RewardList);
  BuyBtn->onClick.Set({this, &PackFace::Buy});
}

void PackFace::ShowFigure(const std::string& address, Vec2 position, float scale) {
  // Position and scale are applied even when the address is blank.
  if (address.find_first_not_of(" \t") != std::string::npos) Figure->SetData(address);
  Figure->Transform().SetAnchoredPosition(position);
  Figure->Transform().SetScale(scale);
}

bool PackFace::IsBought() const {
  const MallModel& mall = GetModel<MallModel>();
  return mall.OverFlowGiftStatusDict.GetOr(pack_.Id) || mall.ItemBundleStatusDict.GetOr(pack_.Id);
}

void PackFace::Buy() const {
  // Asked again at the press, since the pack may have been bought after it was drawn.
  if (IsBought()) return ShowToast("已购买该礼包");
  GetSystem<MallSystem>().BuyItemUseRMB(pack_);
}

}  // namespace Game

// The shop that the story opens, of souls or of elixirs. One purchase, or giving up, leads the story on.
#pragma once

#include "game/liferun/run_screens.h"
#include "game/liferun/shop/shop_offer.h"

namespace Game {

struct BuyItemViewController : UIController {
  Handle<Button> _buttonClose, _buttonRefreshGeneral, watchAdBtn, btnDanyaoDiscount;
  Handle<Text> _title, _selfStone, _priceRefresh, probabilityTitle, watchRewadText, watchAdNumText;
  std::vector<Handle<Text>> probabilityList;  // from B to SS
  Handle<CellGroup> _contentRoot;
  MORVATH_COMPONENT(UIController, _buttonClose, _buttonRefreshGeneral, watchAdBtn, btnDanyaoDiscount, _title,
                    _selfStone, _priceRefresh, probabilityTitle, watchRewadText, watchAdNumText, probabilityList,
                    _contentRoot)
};

class BuyItemView : public View<BuyItemViewController, BuyItemViewParam> {
  void OnCreate() override;
  void OnShow() override;

  bool IsTrading() const;
  bool SellsSouls() const { return Param().itemType == BuyItemViewParam::kSoul; }
  std::vector<int> DrawNewOffers() const;
  void ShowOffers(const std::vector<int>& ids);
  void RefreshSelfStone();
  void RefreshProbability();
  void RefreshWatchBtnUI();

  void Buy(const ShopOffer& offer);
  void BuyNewOffers();
  void AskForStones();
  void GetReward();
  Routine ShowRewardOnceKept(std::string toast);
  void AskToLeave();

  int refreshPrice_ = 0;
  bool hasSold_ = false;
};

}  // namespace Game

// The rewards for recharging: once the total reaches the offer's price, one more falls due on each of a few days.
#pragma once

#include "config/feature/user.h"
#include "game/state/user/user_system.h"
#include "ui/dialogs/item_gains_scroll_view.h"
#include "ui/screen.h"

namespace Game {

// One day's reward. It reads its state from the model and the clock, so nothing is left over from an earlier row.
class GiftItem : public Component {
 public:
  void UpdateViews(const GiftItemData& data);

  Handle<Text> Title, GetBtnText;
  Handle<ItemGainsScrollView> Goods;
  Handle<Button> GetBtn;
  Handle<SceneObject> Mask, RedPoint;
  MORVATH_COMPONENT(Component, Title, GetBtnText, Goods, GetBtn, Mask, RedPoint)

 private:
  void OnUpdate() override;
  void ShowState();
  void OnClickGetBtn();
  bool IsClaimed() const;
  // 0 or less once it is due; nothing until the offer has opened.
  std::optional<double> SecondsUntilDue() const;

  const cfg::User::OverChargeCfg* row_ = nullptr;
};

struct OverChargeViewController : UIController {
  Handle<Text> PricText, TipsText, TipsText1;
  Handle<RecyclingList> Gifts;
  MORVATH_COMPONENT(UIController, PricText, TipsText, TipsText1, Gifts)
};

class OverChargeView : public View<OverChargeViewController> {
  void OnShow() override { RefreshUI(); }
  Task<> RefreshUI();
};

}  // namespace Game

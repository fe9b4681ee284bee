// Gifts that are put on sale for a while when the player reaches a milestone.
#pragma once

#include "config/feature/mall_shelf.h"
#include "game/mall/mall_events.h"
#include "game/mall/mall_item_data.h"
#include "game/mall/push/push_gift_model.h"

namespace Game {

class PushGiftSystem : public AbstractSystem {
 public:
  static constexpr std::int64_t kNoExpiry = -1;

  // With payment on and the cards off, every gift is on sale for good.
  static bool IsUntimed();

  // A check without pop-ups, once in an account's life.
  void FirstCheckPushGift();
  // Pushes every gift whose milestone is reached and whose count allows it.
  void CheckPushGift(bool isPopup);

  bool IsOnSale(const std::string& id) const;
  // The gifts on sale, the first to expire first.
  std::vector<MallItemData> GetGiftPacks() const;
  // Whether a gift is live and can be paid for. It also works out MinTime.
  bool GetHasUnlock();

  std::int64_t MinTime = kNoExpiry;  // the earliest expiry of a live gift

 private:
  void OnInit() override;
  void OnCheckPushGiftEvent() { CheckPushGift(true); }
  void Push(const cfg::Mall::PushGiftCfg& row, bool isPopup);

  PushGiftModel* model_ = nullptr;
};

}  // namespace Game

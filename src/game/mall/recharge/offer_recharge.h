// The question put to a player who is short of LingYu.
#pragma once

#include "game/mall/mall_screens.h"
#include "ui/dialogs/dialogs.h"

namespace Game {

inline void OfferRecharge() {
  ShowAlert(
      {.title = "提示", .content = "灵玉不足是否前往充值界面", .btnConfirmCallback = [] { OpenView<RechargeView>(); }});
}

}  // namespace Game

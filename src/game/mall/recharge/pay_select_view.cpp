/*
 * Switches the payment provider to the tapped channel, then runs the caller's callback and closes.
 */
#include "game/mall/recharge/pay_select_view.h"

#include "platform/payment/payment_manager.h"

namespace Game {

void PaySelectView::OnCreate() {
  OnClick(ui->WXPayBtn, [this] { Choose(PayChannel::WeChatPay); });
  OnClick(ui->ZFBPayBtn, [this] { Choose(PayChannel::Alipay); });
}

void PaySelectView::Choose(PayChannel channel) {
  // The provider changes first, so that an order started by the callback already uses it.
  PaymentManager::ChangeProvider(channel);
  if (TryParam()) Guard(Param().CallBack);
  Close();
}

}  // namespace Game

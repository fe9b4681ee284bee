// The product list, and the road of an order from the offer to its delivery. Each paid order is delivered exactly once:
// it leaves the saved list of orders in the same write that saves its rewards.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/task.h"
#include "framework/namespace.h"
#include "platform/payment/payment_types.h"

namespace Tavix::PaymentManager {

// Takes the player through paying, and answers whether they did.
using Provider = Delegate<Task<bool>(IAP::Item)>;

// Reads the product list from the tables, and lets the local backend answer for the recharge total.
void Init();
const std::vector<IAP::Item>& Payouts();

// The first provider registered is the current one.
void RegisterProvider(PayChannel channel, Provider provider);
// The current provider stays when the channel has none.
void ChangeProvider(PayChannel channel);

// Does nothing without a product of that id and price in cents, or while another order waits for the player.
void PurchaseOffer(int userId, const std::string& productId, std::string packageId, std::string rewards, int price);

// From the offer until the order is cancelled or delivered.
bool IsPurchasing();

// Delivers the orders that were paid when the game last stopped.
void RecoverUnfinished();

}  // namespace Tavix::PaymentManager

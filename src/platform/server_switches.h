// What an operator can turn off. The run's one is Global<ServerSwitches>(); the game reads it through StaticHelper.
#pragma once

#include "engine/core/fields.h"

namespace Tavix {

struct ServerSwitches {
  bool pay = true;        // anything can be bought through the payment manager
  bool monthCard = true;  // cards and passes work
  bool freeAd = true;     // advertisement rewards cost no voucher

  MORVATH_FIELDS(pay, monthCard, freeAd)
};

}  // namespace Tavix

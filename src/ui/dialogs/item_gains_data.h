// One gained item.
#pragma once

#include "config/core/quality.h"

namespace Tavix {

struct ItemGainsData {
  int itemID = 0;
  int itemCount = 0;
  cfg::TypeQuality quality = cfg::TypeQuality::B;

  bool operator==(const ItemGainsData&) const = default;
};

}  // namespace Tavix

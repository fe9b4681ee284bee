// One attribute: the sum of what each source contributes. Its store, AllAttrsCtrl, is what changes it.
#pragma once

#include <string>

#include "config/core/role.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "game/namespace.h"

namespace Game {

using cfg::Role::AttrType;

struct AttrCtrl {
  // Sums the contributions, up to the row's MaxValue, without telling anyone.
  void Sum();
  // A line for each source, for the developer panel.
  std::string Info() const;

  const cfg::Role::AttrCfg* cfg = nullptr;
  int value = 0;
  OrderedMap<std::string, int> sources;
  Event<> onValueChanged;
};

}  // namespace Game

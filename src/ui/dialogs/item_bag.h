// What the item dialogs need of the account's bag, which lives in a higher layer. Start-up fills it in.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/global.h"
#include "engine/core/ordered_map.h"
#include "engine/core/task.h"
#include "framework/namespace.h"

namespace Tavix {

struct ItemBag {
  static ItemBag& Instance() { return Global<ItemBag>(); }

  // Credits without saving.
  Action<int /*id*/, int /*count*/> add;
  Action<> save;
  // Writes what the account holds now, and ends once it is on the disk.
  Delegate<Task<>()> keep;
  // Nothing for an item that the bag has no entry for.
  Delegate<std::optional<int>(int id)> ownedCount;
  // What `count` draws from a random box yield: a count for each item.
  Delegate<OrderedMap<int, int>(int randomId, int count)> drawRandomItems;
};

}  // namespace Tavix

// What the item rules and their screens tell the rest of the game.
#pragma once

namespace Game {

// The detail screen asks the run screen to take an equipped technique, formation or talisman out of its slot.
struct TreasureDetailedEvent {
  int Id = 0;
  int index = -1;  // its slot, if it has one
};

// A soul leaves its slot of the run screen: it was sold or taken off.
struct SoulDetailedEvent {
  int SoulId = 0;
};

// The levels of souls, or their fragments, changed.
// The general souls changed, and that is on the disk.
struct SoulRefreshEvent {
  int risenId = 0;  // the soul raised a level, if any
};

struct TreasureBagRefreshEvent {};

// A battle began with a talisman equipped.
struct UseFuluEvent {
  int Id = 0;
};

// Sent at every evaluation of a fetter, changed or not.
struct FetterCountChange {
  int count = 0;  // of active fetters
};

struct BagRefreshEvent {};

// ItemBagSystem::TabStatusDict was worked out again.
struct ItemBagInsideTabEvent {};

}  // namespace Game

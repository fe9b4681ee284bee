// What talents, partners and immortals hear and announce on the game's bus.
#pragma once

namespace Game {

// The number of active fetters gave the life a talent, or took it away.
struct GFGiveTalentEvent {
  int talentId = 0;
  bool isActive = false;
};

// A technique, formation or talisman was sold during a life, from its slot or from the bag.
struct SellItem {
  int Id = 0;
};

struct PartnerFavorabilityChangeEvent {};

// A relic was woken or raised, and that is on the disk.
struct RelicViewRefreshEvent {
  int partnerId = 0;
};

// The talent of an immortal's new stage was taken, so it has a new look.
struct ImmortalStageReachedEvent {};

}  // namespace Game

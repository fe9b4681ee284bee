// What the character carries. It decides whether a gain takes a slot or goes into the bag; the slot is the gain's at
// once, and only its picture arrives after a flight.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/liferun/screen/equipment_slot.h"

namespace Game {

class EquipmentPanel : public Component {
 public:
  static constexpr int kSoulPlaces = 14;
  static constexpr int kPlacesInARow = 7;

  // Shows what the life holds, and follows it from then on. `wornTalisman` is the effect on the character.
  void Show(Handle<SkeletonGraphic> wornTalisman);

  void Gain(int itemId);
  // The first slot for that ItemType that is open and empty, or kNoSlot.
  int FirstFreeSlot(int itemType) const;
  void ShowInSlot(int itemId, int index);
  // A talisman lasts one battle.
  void UseUpTalismans();

  Handle<CellGroup> soulPlaces;
  std::vector<Handle<EquipmentSlot>> TreasurePlace, ZhenFaPlace, FuLuPlace;
  std::vector<Handle<SceneObject>> rectTransTreaEffs;
  MORVATH_COMPONENT(Component, soulPlaces, TreasurePlace, ZhenFaPlace, FuLuPlace, rectTransTreaEffs)

 private:
  std::span<const Handle<EquipmentSlot>> SlotsFor(int itemType) const;
  Handle<ItemMainSoulPlace> PlaceOfSoul(int soulId) const;
  void ShowSouls();
  void ShowHeld(int itemType);
  void ShowHeld(int itemType, int index);
  void Draw(int itemType, int index, int itemId);
  void RefreshSoulPlaces();
  void RefreshAddSigns();

  void GainSoul(int soulId);
  void GainTechnique(int itemId);
  void GainFormation(int itemId);
  void FlyToSlot(int itemType, int index);
  void FlyTo(const Component& slot, Action<> arrive);
  void RemoveSoul(int soulId);
  void Remove(int itemId);

  std::vector<Handle<ItemMainSoulPlace>> souls_;
  Handle<SkeletonGraphic> wornTalisman_;
};

}  // namespace Game

// The rules that techniques, formations, talismans and elixirs share: whenever the holdings change, their bonuses are
// summed, scaled through the kind's private store, and replace what the kind gave the life before.
#pragma once

#include <optional>

#include "game/items/kinds/item_kind_model.h"

namespace Game {

// What the shared rules read of a row of the kind's table.
struct ItemKindRow {
  AllAttrsCtrl::Bonuses AddAttr;
  AllAttrsCtrl::Bonuses ToFabaoAttr;
  std::span<const int> FetterIdList;
};

class ItemKindSystem : public AbstractSystem {
 public:
  // The system for an ItemCfg::Type, or null.
  static ItemKindSystem* OfType(int itemType);

  virtual ItemKindModel& Model() const = 0;
  virtual std::optional<ItemKindRow> FindRow(int id) const = 0;

  // Empties the holdings, and sells nothing. The life's store is reset as a whole elsewhere.
  void initEachGame() { Model().Reset(); }
  // Before scaling.
  virtual AttrMap getAllBaseAttr() const;
  void RefreshBaseAttr();
  bool IsEquipped(int id) const { return id != kEmptySlot && Model().SlotOf(id) != kNoSlot; }

 protected:
  struct Traits {
    std::string lifeTag;  // empty: the bonuses stay in the model
    std::string soulTag;
    bool joinsFetters = false;
  };

  explicit ItemKindSystem(Traits traits) : traits_(std::move(traits)) {}

  template <class Row>
  static std::optional<ItemKindRow> Describe(const Row* row) {
    if (!row) return std::nullopt;
    return ItemKindRow{row->AddAttr, row->ToFabaoAttr, row->FetterIdList};
  }

  bool IsSlot(int slot) const { return Model().GetHoldings().contains(slot); }
  // Does nothing unless the slot is free and the id has a row.
  void Equip(int id, int slot);
  // The same, but a second copy of an equipped item goes into the bag, with that toast.
  void EquipOrStow(int id, int slot, std::string stowedText);
  void Unequip(int id);

 private:
  void OnInit() override;
  void OnSlotChanged(int id, bool isAdd);

  Traits traits_;
};

}  // namespace Game

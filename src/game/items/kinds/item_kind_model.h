// What a life holds of one kind of item: techniques, formations, talismans or elixirs.
#pragma once

#include "config/core/vertical.h"
#include "framework/architecture/architecture.h"
#include "game/items/kinds/bonuses.h"
#include "game/state/life/stored_tables.h"
#include "storage/game_storage_system.h"

namespace Game {

// By slot the id of its item, or kEmptySlot. For elixirs, by id the number taken.
using Holdings = OrderedMap<int, int>;
inline constexpr int kEmptySlot = -1;
inline constexpr int kNoSlot = -1;

class ItemKindModel : public AbstractModel, public IStorageOperation {
 public:
  struct Layout {
    int slotCount = 0;
    std::vector<AttrType> cfg::VerticalDefine::* storeTypes = nullptr;
    // Fields of the life's snapshot, and the rows that the holdings name.
    NamedRows holdings;
    std::string_view appliedField, storeField;
  };

  AllAttrsCtrl& GetAttrsCtrl() { return AttrsCtrl; }
  const Holdings& GetHoldings() const { return holdings_; }

  // The lowest slot that holds the id, or kNoSlot.
  int SlotOf(int id) const;
  int FirstFreeSlot() const { return SlotOf(kEmptySlot); }
  void SetSlot(int slot, int id) { holdings_.at(slot) = id; }
  // For a new life. The private store stays: it belongs to the account's talents.
  virtual void Reset();

  void CheckData(const GlobalStorageSaveData& save) const override;
  void MakeData(GlobalStorageSaveData& save) override;
  void UseData(const GlobalStorageSaveData& save) override;

  // The kind's private store, whose values scale its bonuses.
  AllAttrsCtrl AttrsCtrl;
  // The scaled bonuses of everything held.
  AttrMap tempBaseAttrsDict;

 protected:
  explicit ItemKindModel(const Layout& layout) : layout_(layout) {}

  Holdings holdings_;

 private:
  struct Share {
    Holdings holdings;
    AttrMap applied;
    AttrsSaveData store;
  };
  Share ReadShare(const GlobalStorageSaveData& save) const;

  void OnInit() override;
  void AddMissingSlots();

  Layout layout_;
};

}  // namespace Game

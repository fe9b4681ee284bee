// The rules on top of the account's items: the home bag, and the bag of the current life.
#pragma once

#include <map>
#include <span>

#include "engine/core/ordered_map.h"
#include "engine/widgets/list_category.h"
#include "framework/architecture/architecture.h"
#include "game/items/item_events.h"
#include "game/items/item_type.h"
#include "game/state/bag/item.h"

namespace Game {

using CategoryModel = ListCategory<const Item*>;

class ItemBagSystem : public AbstractSystem {
 public:
  static constexpr int kAllTabs = 0;
  static constexpr int kLastTab = 5;

  // --- The life's bag. Adding and removing save the life's snapshot.

  void initEachGame() const;
  void AddBagById(int id, int num);
  // Takes one.
  void RemoveBagById(int id);
  int GetItemBagNumById(int id) const;
  // Pays the item's price in stones, and leaves the item where it is.
  void SellStone(int id);
  // Works out TabStatusDict and sends ItemBagInsideTabEvent.
  void CheckHasCan();

  // By tab, from 1 (see ItemType): whether the life's bag holds anything there.
  std::map<int, bool> TabStatusDict;

  // --- The bag screens

  // One category for the tab, or for kAllTabs one for each name. Best quality first, then the largest count.
  std::vector<CategoryModel> GetBagItemCategories(int tab, int bagType, std::span<const std::string> tabNames) const;
  // Opens the screen on which the item is used, or uses it.
  void GoToViewByJumpType(cfg::item::JumpType type, const Item& item) const;
  // False for anything but a stamina pill, and at full stamina.
  bool UseOneItem(const Item& item) const;
  // Turns the home bag's items of that Type into points; of fragments, only those of souls at the top level.
  // Answers the points gained.
  int OneKeyChangeJiFen(int tab) const;
  // Turns `num` of one item into its ExChange2.
  bool Exchange(int id, int num) const;

  // What `count` openings of a random box yield, as a count for each item, in the order they first came out. Nothing
  // is credited. Every place that opens boxes opens them here.
  static OrderedMap<int, int> GetRandomItems(int randomId, int count);

 private:
  void OnInit() override;
};

}  // namespace Game

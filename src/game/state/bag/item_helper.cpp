/*
 * Holds the bag in two places: the entries of the saved record decide what is held, while `items`
 * has the Item objects that callers point to. Store writes both, so a change of a count passes
 * through it, directly or by way of Drop. AddItem, UseItem and the conversions then announce the
 * new count. Init has to run first, because it fills `items` and `flagged` from the record and the
 * tables.
 */
#include "game/state/bag/item_helper.h"

#include "config/config_manager.h"
#include "framework/events/event_bus.h"
#include "storage/saved_model.h"

namespace Game::ItemHelper {
namespace {

using cfg::item::ItemCfg;

// An item is held exactly while it has an entry. Ids that the tables no longer know keep theirs.
struct ItemSaveData {
  static constexpr std::string_view kStorageKey = "ItemSaveData";

  OrderedMap<int, int> ItemDict;

  MORVATH_FIELDS(ItemDict)
};

struct Flagged {
  int id = 0;
  Event<int> onValueChanged;
};

// `items` never loses an entry, and an unordered_map does not move its elements when it grows,
// which keeps the callers' pointers good. The keys of `flagged` are views into the rows' strings.
struct Bag {
  ItemSaveData& record = LoadStorageModel<ItemSaveData>();
  std::unordered_map<int, Item> items;
  std::map<std::string_view, Flagged> flagged;
};

OrderedMap<int, int>& Counts() {
  return Global<Bag>().record.ItemDict;
}

Flagged* FindFlagged(std::string_view flag) {
  const auto found = Global<Bag>().flagged.find(flag);
  return found == Global<Bag>().flagged.end() ? nullptr : &found->second;
}

const Item& Store(const ItemCfg& row, int count) {
  Counts()[row.ID] = count;
  return Global<Bag>().items[row.ID] = {row.ID, &row, count};
}

void Announce(const ItemCfg& row, int count) {
  if (const Flagged* flagged = FindFlagged(row.Flag)) flagged->onValueChanged.Invoke(count);
  SendEvent(ItemTypeEvent{row.Type});
}

void Drop(const ItemCfg& row) {
  // The count goes to 0 before the entry is erased, so that pointers still in use read 0. An item
  // with a flag keeps its entry.
  Store(row, 0);
  if (row.Flag.empty()) Counts().erase(row.ID);
}

void Take(const ItemCfg& row, int num, bool isSave) {
  const int left = std::max(0, GetCount(row.ID) - num);
  // Using up an item whose BagType is above 0 asks for a write even without `isSave`.
  const bool leavesBag = left == 0 && row.BagType > 0;
  leavesBag ? Drop(row) : void(Store(row, left));
  if (isSave || leavesBag) SaveData();
  Announce(row, left);
}

std::vector<const Item*> Select(int bagType, const std::function<bool(const ItemCfg&)>& matches) {
  std::vector<const Item*> list;
  for (const auto& [id, count] : Counts()) {
    const Item* item = GetItem(id);
    if (item && count > 0 && item->Cfg->BagType == bagType && matches(*item->Cfg)) list.push_back(item);
  }
  return list;
}

// What a request to convert comes to; it is refused unless it spends something.
struct Conversion {
  int spent = 0;
  cfg::item::Simple gained;
};

Conversion ConvertInLots(int id, int num) {
  if (num <= 0 || !IsEnough(id, num)) return {};
  const ItemCfg& row = *GetItemCfg(id);
  // With an ExChangeRadio of 10 and an ExChange.Num of 3, 25 units make 2 lots: 20 are spent, 6
  // are gained and 5 stay. Fewer than 10 units, or a radio of 0, spend nothing, which Convert
  // refuses.
  const int lots = row.ExChangeRadio > 0 ? num / row.ExChangeRadio : 0;
  return {lots * row.ExChangeRadio, {row.ExChange.Id, SaturatingMul(lots, row.ExChange.Num)}};
}

Conversion ConvertUnits(int id, int num) {
  if (num <= 0 || !IsEnough(id, num)) return {};
  const ItemCfg& row = *GetItemCfg(id);
  return {num, {row.ExChange2.Id, SaturatingMul(num, row.ExChange2.Num)}};
}

bool Convert(int id, Conversion conversion, bool isSave) {
  // The gain comes first: AddItem returns null for an id without a row, and then nothing has been
  // taken. The write is left to Take.
  if (conversion.spent == 0 || !AddItem(conversion.gained.Id, conversion.gained.Num, false)) return false;
  Take(*GetItemCfg(id), conversion.spent, isSave);
  return true;
}

}  // namespace

void Init() {
  // Goes through a copy, as Store writes to the map itself.
  for (const auto& [id, count] : OrderedMap(Counts())) {
    if (const ItemCfg* row = GetItemCfg(id)) Store(*row, std::max(0, count));
  }
  for (const ItemCfg& row : ConfigManager::Tables().Item) {
    if (row.Flag.empty()) continue;
    // GetCount finds the saved counts only because the loop above has filled `items`; in the other
    // order, every flagged item would be set to 0.
    Store(row, GetCount(row.ID));
    Global<Bag>().flagged.try_emplace(row.Flag, row.ID);
  }
  SendEvent(ItemHelperRefreshEvent{});
}

void SaveData() {
  StorageManager::SaveData();
}

const ItemCfg* GetItemCfg(int id) {
  return ConfigManager::Tables().Item.GetOrDefault(id);
}

const Item* GetItem(int id) {
  const auto found = Global<Bag>().items.find(id);
  // `items` keeps what has been dropped, so the record has the last word.
  return found != Global<Bag>().items.end() && Counts().contains(id) ? &found->second : nullptr;
}

const Item* GetItemByFlag(std::string_view flag) {
  const Flagged* flagged = FindFlagged(flag);
  return flagged ? GetItem(flagged->id) : nullptr;
}

int GetCount(int id) {
  const Item* item = GetItem(id);
  return item ? item->LeftNum : 0;
}

int GetCountByFlag(std::string_view flag) {
  const Item* item = GetItemByFlag(flag);
  return item ? item->LeftNum : 0;
}

bool IsEnough(int id, int num) {
  const Item* item = GetItem(id);
  // An item that is not held is not enough even for a `num` of 0.
  return item && item->LeftNum >= num;
}

const Item* AddItem(int id, int num, bool isSave) {
  const ItemCfg* row = GetItemCfg(id);
  if (!row) return nullptr;
  int count = std::max(0, SaturatingAdd(GetCount(id), num));
  if (row->MaxNum > 0) count = std::min(count, row->MaxNum);
  const Item& item = Store(*row, count);
  if (isSave) SaveData();
  Announce(*row, count);
  if (num > 0 && row->Flag == ItemFlag::LingYu) SendEvent(MoneyAcquireEvent{num});
  return &item;
}

const Item* AddItemByFlag(std::string_view flag, int num) {
  const Flagged* flagged = FindFlagged(flag);
  return flagged ? AddItem(flagged->id, num) : nullptr;
}

void AddItems(std::span<const cfg::item::Simple> items) {
  for (const auto& [id, num] : items) AddItem(id, num, false);
  SaveData();
}

bool UseItem(int id, int num, bool isSave) {
  // A negative `num` would pass IsEnough and make Take add units.
  if (num <= 0 || !IsEnough(id, num)) return false;
  // Not null here: an item gets into `items` only through Store, which needs its row.
  const ItemCfg& row = *GetItemCfg(id);
  Take(row, num, isSave);
  if (row.Flag == ItemFlag::LingYu) SendEvent(MoneyCostEvent{num});
  return true;
}

void RemoveItem(const Item* item, bool isSave) {
  if (!item) return;
  Drop(*item->Cfg);
  if (isSave) SaveData();
}

void ClearBag(int bagType) {
  // Drop erases from the record, so the loop runs over `items`, where it only overwrites entries.
  for (const auto& [id, item] : Global<Bag>().items) {
    if (item.Cfg->BagType == bagType) Drop(*item.Cfg);
  }
  SaveData();
}

std::vector<const Item*> GetItemList(int bagType) {
  return Select(bagType, [](const ItemCfg&) { return true; });
}

std::vector<const Item*> GetItemListByTabType(int tab, int bagType) {
  return Select(bagType, [tab](const ItemCfg& row) { return row.TabType == tab; });
}

std::vector<const Item*> GetItemListByType(int type, int bagType) {
  return Select(bagType, [type](const ItemCfg& row) { return type < 0 || row.Type == type; });
}

std::vector<const Item*> GetItemListByJumpType(cfg::item::JumpType type, int bagType) {
  return Select(bagType, [type](const ItemCfg& row) { return static_cast<int>(type) < 0 || row.JumpType == type; });
}

std::vector<const Item*> GetItemListByTypeAndChildName(int type, std::string_view childSign, int bagType) {
  return Select(bagType,
                [=](const ItemCfg& row) { return type < 0 || (row.Type == type && row.ChildSign == childSign); });
}

bool ExChangeItem(int id, int num, bool isSave) {
  return Convert(id, ConvertInLots(id, num), isSave);
}

int GetExChangeNum(int id, int num) {
  // The preview needs the units in the bag too: without them it is 0.
  return ConvertInLots(id, num).gained.Num;
}

bool ExChangeItem2(int id, int num, bool isSave) {
  return Convert(id, ConvertUnits(id, num), isSave);
}

int GetExChangeNum2(int id, int num) {
  return ConvertUnits(id, num).gained.Num;
}

void RegisterOnValueChanged(std::string_view flag, const Action<int>& listener) {
  // Before Init no flag is known, and the listener is silently ignored.
  if (Flagged* flagged = FindFlagged(flag)) flagged->onValueChanged.Add(listener);
}

void UnRegisterOnValueChanged(std::string_view flag, const Action<int>& listener) {
  if (Flagged* flagged = FindFlagged(flag)) flagged->onValueChanged.Remove(listener);
}

}  // namespace Game::ItemHelper

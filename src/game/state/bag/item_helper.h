// The account's bag. A count enters the bag's record at once; `isSave` only decides whether a write is asked for.
// Pointers to items are good for the whole run: an item that has left the bag counts 0.
#pragma once

#include <span>
#include <vector>

#include "engine/core/delegate.h"
#include "game/state/bag/item.h"

namespace Game::ItemHelper {

// Loads the bag, once the tables and the archive are there.
void Init();
void SaveData();

const cfg::item::ItemCfg* GetItemCfg(int id);
// Null for an item that is not held.
const Item* GetItem(int id);
const Item* GetItemByFlag(std::string_view flag);
// 0 for an item that is not held.
int GetCount(int id);
int GetCountByFlag(std::string_view flag);
bool IsEnough(int id, int num);

// The count stays between 0 and the row's MaxNum. Null, and nothing is credited, for an id without a row.
const Item* AddItem(int id, int num, bool isSave = true);
const Item* AddItemByFlag(std::string_view flag, int num);
void AddItems(std::span<const cfg::item::Simple> items);
// False, and nothing happens, unless `num` is above 0 and that many are held.
bool UseItem(int id, int num, bool isSave = true);
void RemoveItem(const Item* item, bool isSave = true);
void ClearBag(int bagType);

// The items of one bag, in the order they were gained. A negative `type` gives the whole bag.
std::vector<const Item*> GetItemList(int bagType);
std::vector<const Item*> GetItemListByTabType(int tab, int bagType);
std::vector<const Item*> GetItemListByType(int type, int bagType);
std::vector<const Item*> GetItemListByJumpType(cfg::item::JumpType type, int bagType);
std::vector<const Item*> GetItemListByTypeAndChildName(int type, std::string_view childSign, int bagType);

// Converts whole lots of ExChangeRadio out of `num` held units into the row's ExChange; the rest stays.
bool ExChangeItem(int id, int num, bool isSave = true);
int GetExChangeNum(int id, int num);
// Converts each of `num` held units into the row's ExChange2.
bool ExChangeItem2(int id, int num, bool isSave = true);
int GetExChangeNum2(int id, int num);

// The listener gets the new count, inside the call that sets it.
void RegisterOnValueChanged(std::string_view flag, const Action<int>& listener);
void UnRegisterOnValueChanged(std::string_view flag, const Action<int>& listener);

}  // namespace Game::ItemHelper

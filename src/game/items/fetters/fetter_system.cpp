/*
 * Keeps set bonuses in step with what the life holds. AddFetter and RemoveFetter change the member
 * lists in the model, then checkFetterIsactivation compares each set with the life's
 * listSoulFetter and moves bonuses when the two disagree. That list therefore records which
 * bonuses have been given, and must change together with them.
 */
#include "game/items/fetters/fetter_system.h"

#include "config/config_manager.h"
#include "framework/extension/string_extension.h"
#include "game/items/souls/general_soul_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "ui/components/color_string.h"
#include "ui/components/item_cell.h"

namespace Game {
namespace {

// Shared by all active fetters, so bonuses under it are shifted by one fetter's amount and not set
// outright.
constexpr char kLifeTag[] = "FetterAttr";
constexpr char kSoulTag[] = "FettrAttr";  // saved lives spell it so

}  // namespace

void FetterSystem::OnInit() {
  model_ = &GetModel<FetterModel>();
  GameStorageSystem::Register(model_);
}

void FetterSystem::AddFetter(std::span<const int> fetterList, int id) {
  for (const int fetterId : fetterList) {
    // The list must change first, since the check below reads it. A member that is already listed
    // is not added twice, so one removal drops it.
    model_->AddFetterDict(fetterId, id);
    checkFetterIsactivation(fetterId);
  }
}

void FetterSystem::RemoveFetter(std::span<const int> fetterList, int id) {
  for (const int fetterId : fetterList) {
    model_->RemoveFetterDict(fetterId, id);
    checkFetterIsactivation(fetterId);
  }
}

// Acts only on a change of state. When a set of three goes from two members to three, it is listed
// and its bonuses are added; a further check finds it listed and adds nothing. Losing a member
// takes both back.
void FetterSystem::checkFetterIsactivation(int fetterId) {
  const cfg::FettersCfg* row = getFettersCfgById(fetterId);
  if (!row) return;
  std::vector<int>& active = CurrentLife().listSoulFetter;
  const bool wasActive = std::ranges::count(active, fetterId) > 0;
  if (const bool isActive = IsComplete(*row); isActive != wasActive) {
    // The cast gives both branches the type void, as std::erase returns a count.
    isActive ? active.push_back(fetterId) : void(std::erase(active, fetterId));
    ShiftBonuses(CurrentLife().AllAttrsCtrl, row->FetterEffect, kLifeTag, isActive);
    GetSystem<GeneralSoulSystem>().ShiftSoulBonuses(row->ToFabaoAttr, kSoulTag, isActive);
  }
  SendEvent(FetterCountChange{static_cast<int>(active.size())});
}

const cfg::FettersCfg* FetterSystem::getFettersCfgById(int fetterId) const {
  return ConfigManager::Tables().Fetters.GetOrDefault(fetterId);
}

std::vector<const cfg::FettersCfg*> FetterSystem::getFettersCfgList(std::span<const int> fetterIdList) const {
  std::vector<const cfg::FettersCfg*> rows;
  for (const int id : fetterIdList) {
    if (const cfg::FettersCfg* row = getFettersCfgById(id)) rows.push_back(row);
  }
  return rows;
}

// Compares sizes only, so it relies on the list having no duplicates and on callers adding only
// ids that belong to the fetter.
bool FetterSystem::IsComplete(const cfg::FettersCfg& fetter) const {
  return model_->getCurListByFetterId(fetter.ID).size() == fetter.Fetters.size();
}

std::string FetterSystem::getStrByFetterId(int fetterId, std::span<const int> members, bool bShow) const {
  std::string text;
  for (const int id : members) {
    const cfg::item::ItemCfg* item = ItemHelper::GetItemCfg(id);
    if (!item) continue;
    const bool isLit = bShow || model_->IsMember(fetterId, id);
    // Each name is followed by a space, the last one too.
    text += (isLit ? ColoredName(*item) : StringExtension::Coloring(item->Name, ColorString::grayColor)) + " ";
  }
  return text;
}

}  // namespace Game

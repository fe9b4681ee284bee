/*
 * Turns experience in the bag into levels, and levels into free points. AddExp only adds the item;
 * the listener that InitEvent registers then runs NewUpgrade, which takes the item out again,
 * works out the level from the total and sends the events. Points move between Addpoint and the
 * four attributes. Until ConvertExpToLevel has set its flag, InitEvent leaves what is already in
 * the bag alone, so that it can become elixirs.
 */
#include "game/hub/vital_spirit/vital_spirit_system.h"

#include <array>

#include "config/config_manager.h"
#include "game/mall/mall_events.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

// The last row that fits wins, so the rows must be in rising order. With totals of 0, 100 and 250,
// 180 reaches the row of 100, and anything above 250 stays on the last.
const cfg::PlayerLevelCfg& LevelReachedWith(std::int64_t totalExp) {
  const auto& levels = ConfigManager::Tables().PlayerLevel;
  const cfg::PlayerLevelCfg* reached = &levels.Get(0);
  for (const cfg::PlayerLevelCfg& row : levels) {
    if (row.ExpInTotal <= totalExp) reached = &row;
  }
  return *reached;
}

// As few elixirs as are worth `exp`, rounded up.
void GiveElixirsWorth(int exp) {
  // Matched by position with the first four rows of the Elixir table, so the order of those rows
  // matters.
  constexpr std::array kWorthOfRow{1500, 3000, 6000, 12000};
  std::array<int, kWorthOfRow.size()> counts{};
  // Goes from the largest down: 19000 gives one of 12000 and one of 6000, and the 1000 left over
  // is rounded up to one of 1500.
  for (size_t row = counts.size(); row-- > 0;) {
    counts[row] = exp / kWorthOfRow[row];
    exp %= kWorthOfRow[row];
  }
  if (exp > 0) ++counts.front();
  for (size_t row = 0; row < counts.size(); ++row) {
    if (counts[row] > 0) ItemHelper::AddItem(ConfigManager::Tables().Elixir.DataList.at(row).ID, counts[row]);
  }
}

int WorthOf(int elixirId) {
  return ConfigManager::Tables().Elixir.Get(elixirId).AddSpirit;
}

}  // namespace

void VitalSpiritSystem::OnInit() {
  model_ = &GetModel<VitalSpiritModel>();
}

void VitalSpiritSystem::ChangeData() {
  // Exp is set to 0 before AddItem runs, so a second call finds nothing to move.
  if (model_->Exp != 0) ItemHelper::AddItem(kExpItemId, std::exchange(model_->Exp, 0));
}

void VitalSpiritSystem::InitEvent() {
  ItemHelper::RegisterOnValueChanged(ItemFlag::Soul, {this, &VitalSpiritSystem::NewUpgrade});
  RegisterEvent<VitalSpiritLevelChangeEvent>(this, &VitalSpiritSystem::UpdateUnlockStatus);
  // Start-up may have credited some already, such as that of a settlement which was never dismissed.
  if (model_->IsNewVersionFirstLogin) NewUpgrade(ItemHelper::GetCount(kExpItemId));
}

void VitalSpiritSystem::ConvertExpToLevel() {
  if (model_->IsNewVersionFirstLogin) return;
  const int leftover = ItemHelper::GetCount(kExpItemId);
  GiveElixirsWorth(leftover);
  ItemHelper::UseItem(kExpItemId, leftover);
  model_->SetNewVersionFirstLogin(true);
  // An account with no leftover and no level has nothing to be told, but its flag is already set
  // and saved.
  if (leftover == 0 && model_->Level == 0) return;
  ShowAlert(
      {.title = "提示", .content = "您的未使用真元经验已转化为丹药", .onlyOneButton = true, .maskInteractable = true});
}

void VitalSpiritSystem::AddExp(int exp, bool isSave) {
  ItemHelper::AddItem(kExpItemId, exp, isSave);
  SendEvent(ExpChangeEvent{});
}

bool VitalSpiritSystem::UseElixir(int elixirId, bool isSave) {
  const int worth = WorthOf(elixirId);
  if (!ItemHelper::UseItem(elixirId, 1, false)) return false;
  AddExp(worth, isSave);
  return true;
}

bool VitalSpiritSystem::OneClickAddExp() {
  const auto elixirs = ItemHelper::GetItemListByJumpType(cfg::item::JumpType::JumpToZhenYuan, OutsideBag);
  for (const Item* elixir : elixirs) {
    // Worked out while LeftNum still holds the whole stack: 5 elixirs worth 1500 give 7500.
    const int exp = SaturatingMul(elixir->LeftNum, WorthOf(elixir->ID));
    if (ItemHelper::UseItem(elixir->ID, elixir->LeftNum, false)) AddExp(exp, true);
  }
  return !elixirs.empty();
}

void VitalSpiritSystem::NewUpgrade(int exp) {
  // Taking the experience out of the bag comes back here with 0, and ends there.
  if (!ItemHelper::UseItem(kExpItemId, exp, false)) return;

  const int before = model_->Level;
  // Counts from level 0, in 64 bits so that the sum can't overflow. With level totals of 0, 100
  // and 250, level 1 with 30 gathered and 150 new gives 280: level 2, one free point and 30 left
  // in UsedExp.
  const std::int64_t total =
      std::int64_t{exp} + ConfigManager::Tables().PlayerLevel.Get(before).ExpInTotal + model_->UsedExp;
  const cfg::PlayerLevelCfg& reached = LevelReachedWith(total);
  model_->Level = reached.PlayerLevel;
  model_->Addpoint += reached.PlayerLevel - before;
  model_->UsedExp = Saturate(total - reached.ExpInTotal);
  // Saved before the events go out, so listeners such as UpdateUnlockStatus meet the new level.
  model_->SaveData();

  if (reached.PlayerLevel != before) {
    SendEvent(VitalSpiritLevelChangeEvent{.PrevLevel = before, .CurLevel = reached.PlayerLevel});
    SendEvent(CheckPushGiftEvent{});
  }
  CheckTask();
  SendEvent(VitalSpiritExpChangeEvent{});
}

int VitalSpiritSystem::GetTotalExp() const {
  const auto& curve = ConfigManager::Constants().FuncZhenyuan;
  const double level = model_->Level;
  // With a curve of 2, 10 and 100, level 3 costs 18 + 30 + 100 = 148.
  return Saturate(curve.x * level * level + curve.y * level + curve.z);
}

// Moves points rather than making them, so Addpoint and the four attributes still add up to Level.
void VitalSpiritSystem::Place(int& attribute, int points) {
  if (model_->Addpoint < points) return;
  model_->Addpoint -= points;
  attribute += points;
  model_->SaveData();
  SendEvent(VitalSpiritAttrChangeEvent{});
}

void VitalSpiritSystem::ResetPoints() {
  model_->Addpoint = model_->Level;
  model_->ZH = model_->QY = model_->JJ = model_->ML = 0;
  model_->SaveData();
}

void VitalSpiritSystem::UpdateUnlockStatus() {
  for (const cfg::ContentUnlockCfg& row : ConfigManager::Tables().ContentUnlock) {
    // Only ever opens content, so it may run again at any time without harm to what is open.
    if (row.RequiredLevel <= model_->Level) model_->SetUnlockDict(row.Id, true);
  }
}

void VitalSpiritSystem::CheckTask() const {
  SetTaskProgress(TaskConst::SoulLeve, model_->Level);
}

}  // namespace Game

// PlotManager: entering and leaving dungeons, and the status of each type.
#include "game/liferun/story/plot_manager.h"
#include "game/liferun/story/plot_tables.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

using cfg::FubenType;

FuBenCtrl* PlotManager::FindFuBen(FubenType type) const {
  // The map keeps ownership, so callers get a borrowed pointer. It is null for a type without a
  // controller, a case each caller here turns into a skip or a default.
  const auto* fuBen = fuBens_.TryGet(type);
  return fuBen ? fuBen->get() : nullptr;
}

// The controllers are handed pointers into fubenDefines_, so that table must already be the one
// for this choice and must outlive the lists. A type with no matching row gets an empty list,
// which replaces its old one.
void PlotManager::UpdateFubenDifficult(const StoryChoice& choice) {
  for (const auto& [type, fuBen] : fuBens_) {
    std::vector<const cfg::FubenDefine*> rows;
    for (const cfg::FubenDefine& row : *fubenDefines_) {
      if (row.Type == type && BelongsTo(row, choice)) rows.push_back(&row);
    }
    fuBen->SetDataList(std::move(rows));
  }
}

void PlotManager::UpdateFubenStatus() {
  // A tribulation may be entered from inside its announcement.
  for (const auto& [type, fuBen] : fuBens_) {
    // Tested anew for each controller, since an update may itself enter a dungeon. The controllers
    // after it are then skipped and keep the status that entering gave them.
    if (!IsInFuBen() && !CurrentLife().HasEnded()) fuBen->UpdateFubenStatus(current_);
  }
}

// Gives 0 while the life is busy or over and -1 for a type without a controller. EnterFunben takes
// any positive answer as the id of the dungeon to enter.
int PlotManager::CheckIsCanEnterFuben(FubenType type) const {
  if (IsInFuBen() || IsInEvent() || plotError_ || CurrentLife().HasEnded()) return 0;
  const FuBenCtrl* fuBen = FindFuBen(type);
  return fuBen ? fuBen->CheckIsCanEnterFuben() : -1;
}

const PlotDefine* PlotManager::EnterFunben(FubenType type) {
  const int id = CheckIsCanEnterFuben(type);
  if (id <= 0) return nullptr;
  // Stored before the locking below, which compares every controller with curFuType_ to find the
  // one that is running.
  curFuType_ = type;
  curFunbenID_ = id;
  GetPlotDefineByID(fubenDefines_->Get(id).BeginPlotID);
  LockAllButRunningFuBen();
  return current_;
}

void PlotManager::LockAllButRunningFuBen() {
  for (const auto& [type, fuBen] : fuBens_) fuBen->SetStatus(type == curFuType_ ? FuBenStatus::ING : FuBenStatus::LOCK);
}

void PlotManager::PassFunben(bool isPass) {
  if (FuBenCtrl* running = FindFuBen(curFuType_)) {
    if (isPass) {
      hasPassFubens_.push_back(curFunbenID_);
      running->UpdateIsPassAllFubenStatus();
    }
    // Only the controller that ran is released here. The others keep LOCK until their status is
    // next set.
    running->SetStatus(FuBenStatus::UNKNOW);
  }
  // Cleared last, because the lookup and the id recorded above still need both values.
  curFuType_ = FubenType::NU;
  curFunbenID_ = 0;
}

void PlotManager::RecoverFuBenStatus() {
  for (const auto& [type, fuBen] : fuBens_) fuBen->UpdateIsPassAllFubenStatus();
  // Locking comes second, so in a life restored inside a dungeon ING and LOCK are the statuses
  // that remain.
  if (IsInFuBen()) LockAllButRunningFuBen();
}

// Unlike PassFunben, this also forgets which dungeons were passed.
void PlotManager::ResetFuben() {
  curFuType_ = FubenType::NU;
  curFunbenID_ = 0;
  hasPassFubens_.clear();
  for (const auto& [type, fuBen] : fuBens_) fuBen->Reset();
}

FuBenStatus PlotManager::GetFuBenStatusByType(FubenType type) const {
  const FuBenCtrl* fuBen = FindFuBen(type);
  return fuBen ? fuBen->Status() : FuBenStatus::UNKNOW;
}

const cfg::FubenDefine* PlotManager::GetNextChallengeFuben(FubenType type) const {
  const FuBenCtrl* fuBen = FindFuBen(type);
  return fuBen ? fuBen->GetNextChallengeFuben() : nullptr;
}

void PlotManager::RegisterStateChange(FubenType type, Action<FuBenStatus> listener) {
  // For a type without a controller the listener is dropped without notice.
  if (FuBenCtrl* fuBen = FindFuBen(type)) fuBen->RegisterStateChange(std::move(listener));
}

void PlotManager::UnRegisterStateChange(FubenType type, const Action<FuBenStatus>& listener) {
  if (FuBenCtrl* fuBen = FindFuBen(type)) fuBen->UnRegisterStateChange(listener);
}

}  // namespace Game

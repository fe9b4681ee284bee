/*
 * Each late update looks for the first group in table order that is unfinished and whose condition
 * holds, and opens its screen. IsGuideShowing stops the search until that screen's OnClose clears
 * it. Once every group is recorded, the object destroys itself.
 */
#include "game/progression/guide/guide_system.h"

#include "config/config_manager.h"
#include "game/progression/guide/guide_conditions.h"
#include "storage/storage_manager.h"
#include "ui/dialogs/dialogs.h"

namespace Game {

void GuideSystem::OnSingletonInit() {
  model_ = &StorageManager::GetOrCreateStorageModel<GuideModel>();
}

bool GuideSystem::IsGuideComplete() const {
  return std::ranges::all_of(ConfigManager::Tables().TbGuide,
                             [this](const auto& group) { return IsCompleted(group.Id); });
}

bool GuideSystem::IsCompleted(int groupId) const {
  return std::ranges::count(model_->completedGroupIds, groupId) > 0;
}

void GuideSystem::OnLateUpdate() {
  // Must come first: a group is recorded while its screen still shows, so the last one would
  // otherwise be closed as soon as it appeared.
  if (IsGuideShowing) return;
  if (!IsGuideComplete()) return ConditionCheck();
  CloseGuide();
  Destroy(&GetObject());
}

void GuideSystem::ConditionCheck() {
  for (const cfg::GuideGroup& group : ConfigManager::Tables().TbGuide) {
    if (IsCompleted(group.Id)) continue;
    if (const GuideCondition holds = FindGuideCondition(group.Condition); holds && holds()) {
      StartGuide(group.Id);
      return;
    }
  }
}

Task<> GuideSystem::StartGuide(int groupId) {
  if (groupId <= 0 || IsCompleted(groupId)) co_return;
  IsGuideShowing = true;
  // Not recorded yet: a kill before its screen has drawn anything must show the group again (see Complete).
  co_await ShowGuide({.groupId = groupId});
}

void GuideSystem::Complete(int groupId) {
  // The guide's screen calls this in every frame in which its step is ready; only the first call
  // for a group records and saves.
  if (groupId <= 0 || IsCompleted(groupId)) return;
  model_->completedGroupIds.push_back(groupId);
  StorageManager::SaveData();
}

}  // namespace Game

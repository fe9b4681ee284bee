/*
 * Enters the progression cells in the component registry and the five screens in the view
 * registry.
 */
#include "game/progression/progression_screens.h"

#include "config/config_manager.h"
#include "game/progression/achievements/achievement_main_view.h"
#include "game/progression/achievements/achievement_view.h"
#include "game/progression/achievements/active_achieve_view.h"
#include "game/progression/guide/ui_guide_view.h"
#include "game/progression/tasks/newbie_task_item.h"
#include "game/progression/tasks/newbie_task_view.h"
#include "ui/core/view_registry.h"

namespace Game {

void RegisterProgressionViews() {
  ComponentRegistry::Register<RedPointHelper, NewbieTaskItem, NewbieRewardCell, AchievementViewItem, ItemAchievement>();
  RegisterView<UIGuideView>(UIGuideViewParam{.groupId = 1});
  RegisterView<NewbieTaskView>();
  RegisterView<AchievementMainView>();
  RegisterView<AchievementView>();
  // Hands over a callable because the default achievement is read from the config tables only when
  // it runs, not at registration. front() needs a table with at least one row.
  RegisterView<ActiveAchieveView>([] {
    OpenView<ActiveAchieveView>(
        ActiveAchieveParam{.achieveID = ConfigManager::Tables().Achievement.DataList.front().ID});
  });
}

}  // namespace Game

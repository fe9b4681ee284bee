// The screens of tasks and achievements, and their parameter records, for whoever opens them.
#pragma once

#include "game/namespace.h"
#include "ui/core/views.h"

namespace Game {

class AchievementMainView;
class NewbieTaskView;

// The list of designations.
class AchievementView;
struct AchievementViewParam : UIViewParam {
  static constexpr int kSelect = 1;
  static constexpr int kWatch = 2;

  int iType = kSelect;
};

class ActiveAchieveView;
struct ActiveAchieveParam : UIViewParam {
  int achieveID = 0;
};

// With their cells and the red-dot badge.
void RegisterProgressionViews();

}  // namespace Game

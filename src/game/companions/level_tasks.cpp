/*
 * Reports task progress by a running total from level 5 down: levels {5, 3, 3} give 1 at 5 and 4,
 * then 3 at 3, 2 and 1, and a total of 0 is not sent.
 */
#include "game/companions/level_tasks.h"

#include "game/progression/tasks/task_events.h"

namespace Game {

void ReportLevelCounts(const std::string& task, std::span<const int> levels) {
  constexpr int kHighestCounted = 5;
  int total = 0;
  for (int level = kHighestCounted; level >= 1; --level) {
    total += static_cast<int>(std::ranges::count(levels, level));
    if (total > 0) SetTaskProgress(TaskKey(task, level), total, level == 1);
  }
}

}  // namespace Game

// Tells the tasks that count how many talents, or partners, have reached a level.
#pragma once

#include <span>
#include <string>

namespace Game {

// Sets the progress of each level from 5 down to 1 to the number of those at it or above. Higher levels don't count.
void ReportLevelCounts(const std::string& task, std::span<const int> levels);

}  // namespace Game

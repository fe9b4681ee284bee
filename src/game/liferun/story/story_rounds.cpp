#include "game/liferun/story/story_rounds.h"

#include "framework/utils/security/digest.h"

namespace Game {

bool StoryRounds::IsLocked(int year, std::string_view state, bool isOpen, bool drewSince) {
  if (year != year_) {
    Reset();
    year_ = year;
  }
  ++steps_;
  // A draw that led to this state may as well have led elsewhere.
  if (drewSince) ++openSteps_;
  const auto [seen, isNew] = seen_.try_emplace(Tavix::SHA::GetSHA256Hash(state), Seen{.openStepsBefore = openSteps_});
  bool isLocked = steps_ > kMostSteps;
  if (!isNew) {
    // Nothing but the state decided the way since it was last met, so the story would go round it for ever.
    const bool isCertain = seen->second.openStepsBefore == openSteps_;
    isLocked = isLocked || isCertain || ++seen->second.rounds >= kMostOpenRounds;
    seen->second.openStepsBefore = openSteps_;
  }
  if (isOpen) ++openSteps_;
  return isLocked;
}

void StoryRounds::Reset() {
  year_ = -1;
  steps_ = 0;
  openSteps_ = 0;
  seen_.clear();
}

}  // namespace Game

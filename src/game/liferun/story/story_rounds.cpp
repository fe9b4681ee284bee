#include "game/liferun/story/story_rounds.h"

#include <algorithm>

#include "config/story_bounds.h"
#include "framework/utils/security/digest.h"

namespace Game {

StoryRounds::Verdict StoryRounds::Step(int year, std::string_view state, std::optional<double> chance, bool drewSince) {
  if (year != year_) {
    Reset();
    year_ = year;
  }
  ++steps_;
  // A draw that led to this state may as well have led elsewhere.
  if (drewSince) chances_.push_back(0);
  const auto [seen, isNew] =
      seen_.try_emplace(Tavix::SHA::GetSHA256Hash(state), Seen{.openStepsBefore = chances_.size()});
  const bool isTooLong =
      steps_ > cfg::kMostStepsInAYear || seen_.size() > static_cast<std::size_t>(cfg::kMostNewStepsInAYear);
  Verdict verdict = isTooLong ? Verdict::TooLong : Verdict::GoesOn;
  if (!isNew && verdict == Verdict::GoesOn) {
    Seen& round = seen->second;
    const auto since = chances_.begin() + static_cast<std::ptrdiff_t>(round.openStepsBefore);
    // Nothing but the state decided the way since it was last met, so the story would go round it for ever.
    const bool isCertain = since == chances_.end();
    if (!isCertain) round.leastChance = std::min(round.leastChance, *std::min_element(since, chances_.end()));
    if (isCertain || ++round.rounds >= cfg::RoundsToBeSure(round.leastChance)) verdict = Verdict::CameRound;
    round.openStepsBefore = chances_.size();
  }
  if (chance) chances_.push_back(*chance);
  return verdict;
}

void StoryRounds::Reset() {
  year_ = -1;
  steps_ = 0;
  chances_.clear();
  seen_.clear();
}

}  // namespace Game

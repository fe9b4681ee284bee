// Tells a year whose story has come round to where it stood before, or that goes on far too long, from one that goes
// on.
//
// What the story stands on is the snapshot of the life: a continued life is made of nothing else, so from an equal one
// the story can only go the same way again. It cannot when a choice of the player or a draw of chance lies between the
// two, so such a round is forgiven as many times as its least likely way needs to be sure of being taken once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game {

class StoryRounds {
 public:
  enum class Verdict {
    GoesOn,
    CameRound,  // back where it stood, with no way out that it has not had the chance to take
    TooLong,    // more steps, or steps to states not met before, than any year holds
  };

  // Before the event of the plot on screen runs, in the year `year`, with the life as `state`. `chance` is that of the
  // least likely way of the event, when the player or chance decides it; `drewSince` when chance was drawn on since
  // the last step, as by the effects of the plots on the way, with odds that are not known.
  Verdict Step(int year, std::string_view state, std::optional<double> chance, bool drewSince);
  // For a new life, or one continued.
  void Reset();
  // The steps taken so far in that year.
  int StepsIn(int year) const { return year == year_ ? steps_ : 0; }

 private:
  struct Seen {
    std::size_t openStepsBefore = 0;  // the open steps of the year before the last time the state was met
    double leastChance = 1;           // of the ways passed on the rounds back to it
    int rounds = 0;
  };

  int year_ = -1;
  int steps_ = 0;
  std::vector<double> chances_;                 // of each open step of the year, 0 for odds not known
  std::unordered_map<std::string, Seen> seen_;  // by the digest of the state
};

}  // namespace Game

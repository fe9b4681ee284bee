// Tells a year whose story has come round to where it stood before, with nothing changed, from one that goes on.
//
// What the story stands on is the snapshot of the life: a continued life is made of nothing else, so from an equal one
// the story can only go the same way again. It cannot when a choice of the player or a draw of chance lies between the
// two, so such a round is forgiven many times before the year counts as locked.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Game {

class StoryRounds {
 public:
  // Rounds through a choice or a draw that a year may come round before it counts as locked. Whichever way out of the
  // round there is, the player or chance takes it long before: one of two even ways fails to be taken that many times
  // once in a million billion years.
  static constexpr int kMostOpenRounds = 50;
  // Steps of the story in one year that count as locked, however the life changes on the way: no year that a player
  // could tap through comes near it.
  static constexpr int kMostSteps = 20000;

  // Before the event of the plot on screen runs, in the year `year`, with the life as `state`. `isOpen` when the event
  // leaves its outcome to the player or to chance, `drewSince` when chance was drawn on since the last step, as by the
  // effects of the plots on the way. True once the year is locked.
  bool IsLocked(int year, std::string_view state, bool isOpen, bool drewSince);
  // For a new life, or one continued.
  void Reset();

 private:
  struct Seen {
    int openStepsBefore = 0;  // the open steps of the year before the last time the state was met
    int rounds = 0;
  };

  int year_ = -1;
  int steps_ = 0;
  int openSteps_ = 0;
  std::unordered_map<std::string, Seen> seen_;  // by the digest of the state
};

}  // namespace Game

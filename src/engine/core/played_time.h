// The seconds that something has played, taken from the frame clock instead of summed from frame steps. At any rate
// of frames it then stands where it would at that moment, so a loop drawn at a slower rate shows the same frames as at
// the full rate, only fewer of them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/frame_time.h"

namespace Engine {

class PlayedTime {
 public:
  // Counts from naught again at the next step.
  void Restart() { count_.reset(); }

  // The seconds played by the current frame, at `pace` seconds a second. Time passes only in the frames that step it,
  // each of which adds the whole frame as a sum of steps would: the count begins, and after a frame without a step
  // goes on, at the frame before. So does a new clock or pace.
  double Step(Clock clock, double pace = 1) {
    const int64_t frame = Time::FrameCount();
    const bool goesOn = count_ && count_->clock == clock && count_->pace == pace &&
                        (count_->frame == frame || count_->frame + 1 == frame);
    if (!goesOn) {
      const double played = count_ ? count_->played : 0;
      count_ = Count{.clock = clock, .pace = pace, .from = Time::Now(clock) - Time::Delta(clock), .before = played};
    }
    count_->frame = frame;
    count_->played = count_->before + (Time::Now(clock) - count_->from) * pace;
    return count_->played;
  }

 private:
  struct Count {
    Clock clock;
    double pace;
    double from;    // the time on that clock at which it began counting
    double before;  // what was played before then
    int64_t frame = 0;
    double played = 0;  // by that frame
  };
  std::optional<Count> count_;
};

}  // namespace Engine

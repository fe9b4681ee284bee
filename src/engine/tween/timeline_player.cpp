#include "engine/tween/timeline_player.h"

#include "engine/core/frame_loop.h"

namespace Engine {

TimelinePlayer::TimelinePlayer() {
  FrameLoop::AddHook(Phase::Update, [this] { Update(); });
}

Tween TimelinePlayer::Play(std::shared_ptr<Timeline> timeline) {
  return Tween(playing_.emplace_back(std::move(timeline)));
}

void TimelinePlayer::Update() {
  // By index and up to the present count: a callback may start more tweens, and those begin in the next frame.
  for (size_t i = 0, count = playing_.size(); i < count; ++i) {
    Timeline& timeline = *playing_[i];
    if (!timeline.IsNested() && !timeline.IsOver() && !Guard([&] { timeline.Advance(); })) timeline.Kill();
  }

  std::vector<std::shared_ptr<Timeline>> over;
  std::erase_if(playing_, [&](const std::shared_ptr<Timeline>& timeline) {
    if (timeline->IsOver()) over.push_back(timeline);
    return timeline->IsOver() || timeline->IsNested();
  });
  for (const std::shared_ptr<Timeline>& timeline : over) timeline->ended.SetResult();
}

}  // namespace Engine

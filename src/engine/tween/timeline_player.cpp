#include "engine/tween/timeline_player.h"

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/core/rest.h"

namespace Engine {

TimelinePlayer::TimelinePlayer() {
  FrameLoop::AddHook(Phase::Update, [this] { Update(); });
  // A tween begun after the update moves from the next frame on, which must come at the full rate.
  FrameLoop::AddHook(Phase::EndOfFrame, [this] {
    if (std::ranges::any_of(playing_, [](const auto& timeline) { return Moves(*timeline); })) Rest::NoteActivity();
  });
}

// Whether it plays and keeps the game awake: an endless loop alone lets the game rest.
bool TimelinePlayer::Moves(const Timeline& timeline) {
  return !timeline.IsNested() && !timeline.IsOver() && !timeline.IsEndless();
}

Tween TimelinePlayer::Play(std::shared_ptr<Timeline> timeline) {
  return Tween(playing_.emplace_back(std::move(timeline)));
}

void TimelinePlayer::Update() {
  // By index and up to the present count: a callback may start more tweens, and those begin in the next frame.
  bool moved = false;
  for (size_t i = 0, count = playing_.size(); i < count; ++i) {
    Timeline& timeline = *playing_[i];
    moved |= Moves(timeline);
    if (!timeline.IsNested() && !timeline.IsOver() && !Guard([&] { timeline.Advance(); })) timeline.Kill();
  }
  if (moved) Rest::NoteActivity();

  std::vector<std::shared_ptr<Timeline>> over;
  std::erase_if(playing_, [&](const std::shared_ptr<Timeline>& timeline) {
    if (timeline->IsOver()) over.push_back(timeline);
    return timeline->IsOver() || timeline->IsNested();
  });
  for (const std::shared_ptr<Timeline>& timeline : over) timeline->ended.SetResult();
}

}  // namespace Engine

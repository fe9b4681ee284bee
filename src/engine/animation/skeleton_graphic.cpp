/*
 * Plays one clip at a time on a puppet built from a skeleton's parts. Play, PlayAt and Restart end
 * in Begin, which resets the playback state and shows the first moment; OnUpdate then moves the
 * clock, raises events, closes cycles and draws. Dress rebuilds the puppet for new data or another
 * skin. A handler may start another animation or destroy the object during an update, so play_
 * counts the starts and the update stops when its own play is over.
 */
#include "engine/animation/skeleton_graphic.h"

#include "engine/animation/skeleton_puppet.h"
#include "engine/core/frame_time.h"
#include "engine/core/rest.h"

namespace Engine {
namespace {

// The clock is a sum of frame times, so a key's time may be missed by a hair.
constexpr double kTolerance = 1e-5;

}  // namespace

SkeletonGraphic::SkeletonGraphic() = default;
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::OnCreated() {
  if (data_) skeleton_ = data_->GetSkeleton();
  Dress();
  if (skeleton_) Restart();
}

void SkeletonGraphic::OnEnabled() {
  // A finished animation starts over when the object is enabled again; one that was interrupted
  // goes on from where it stopped.
  if (finished_ && clip_) Restart();
}

void SkeletonGraphic::OnDestroyed() {
  // No update will follow to complete the task, so whoever awaits PlayToEnd is released here.
  ended_.SetResult();
}

void SkeletonGraphic::SetData(Handle<SkeletonData> data) {
  data_ = data;
  // The clip belongs to the old skeleton, so the pointer is cleared before this graphic gives up
  // its share.
  clip_ = nullptr;
  puppet_.reset();
  skeleton_ = data ? data->GetSkeleton() : nullptr;
  // A skin that the new data lacks is dropped here, before Dress would log it as missing.
  if (skeleton_ && !skeleton_->skins.contains(skin_)) skin_.clear();
  Dress();
  Play({}, AnimationCount() > 0);
  // With nothing to play there is nothing to complete either.
  finished_ = !clip_;
}

void SkeletonGraphic::SetData(std::string_view address) {
  const Handle<SkeletonData> data = address.empty() ? nullptr : SkeletonData::FromAddress(address);
  if (!data && !address.empty()) Log::Error("{}: there is no animation file '{}'", GetObject().Path(), address);
  SetData(data);
}

void SkeletonGraphic::SetSkin(std::string skin) {
  if (skin == skin_) return;
  skin_ = std::move(skin);
  Dress();
  Show();
}

void SkeletonGraphic::SetColor(Color color) {
  color_ = color;
  Show();
}

void SkeletonGraphic::Play(std::string_view name, bool loop) {
  const Clip* clip = nullptr;
  if (AnimationCount() > 0) clip = name.empty() ? &skeleton_->animations.front() : skeleton_->FindAnimation(name);
  if (!clip && !name.empty()) Log::Error("{}: there is no animation '{}'", GetObject().Path(), name);
  Begin(clip, loop);
}

void SkeletonGraphic::PlayAt(int index, bool loop) {
  const bool exists = index >= 0 && index < AnimationCount();
  if (!exists) Log::Error("{}: there is no animation at position {}", GetObject().Path(), index);
  Begin(exists ? &skeleton_->animations[index] : nullptr, loop);
}

void SkeletonGraphic::PlayOnceAndHide(std::string_view name) {
  Play(name);
  // Set after Play, because Begin clears it.
  hideAtEnd_ = true;
  SetActive(true);
}

Task<> SkeletonGraphic::PlayToEnd(std::string_view name) {
  Play(name);
  // Taken after Play, because Begin completes the former source and puts a new one in its place.
  return ended_.GetTask();
}

void SkeletonGraphic::Restart() {
  Play(std::string(animation_), loop_);
}

const std::string& SkeletonGraphic::CurrentAnimation() const {
  return animation_;
}

bool SkeletonGraphic::HasAnimation(std::string_view name) const {
  return skeleton_ && skeleton_->FindAnimation(name);
}

int SkeletonGraphic::AnimationCount() const {
  return skeleton_ ? static_cast<int>(skeleton_->animations.size()) : 0;
}

void SkeletonGraphic::Dress() {
  puppet_.reset();
  DestroyImmediate(parts_);
  if (!skeleton_) return;
  const SkeletonParts* skin = skeleton_->skins.TryGet(skin_);
  if (!skin && !skin_.empty()) Log::Error("{}: there is no skin '{}'", GetObject().Path(), skin_);

  parts_ = SceneObject::Create("Parts", &GetObject());
  parts_->SetAsFirstSibling();
  parts_->Transform().SetAnchors(Transform().Pivot(), Transform().Pivot());
  puppet_ = std::make_unique<SkeletonPuppet>(parts_, *skeleton_, skin ? *skin : skeleton_->parts);
}

void SkeletonGraphic::Show() {
  if (!puppet_) return;
  clip_ ? puppet_->Show(*clip_, static_cast<float>(time_), color_) : puppet_->Show(Clip(), 0, color_);
}

void SkeletonGraphic::Begin(const Clip* clip, bool loop) {
  clip_ = clip;
  animation_ = clip ? clip->name : "";
  loop_ = loop;
  played_.Restart();
  cycleBegan_ = 0;
  time_ = 0;
  nextEvent_ = 0;
  ++play_;
  finished_ = false;
  hideAtEnd_ = false;
  Rest::NoteActivity();
  Show();
  // Comes last, so that code resumed by the old task finds the new play fully set up.
  std::exchange(ended_, {}).SetResult();
}

void SkeletonGraphic::OnUpdate() {
  if (finished_) return;
  // A loop is endless and lets the game rest; an animation played once moves until it ends.
  if (!loop_) Rest::NoteActivity();
  const double played = played_.Step(unscaledTime ? Clock::Real : Clock::Game, std::max(speed, 0.0F));
  time_ = played - cycleBegan_;
  // Without a clip the length is 0, so the next update completes the play and a wait for an
  // unknown animation still ends.
  const double length = clip_ ? clip_->length : 0;
  // One long frame may close several cycles: with a length of 1 and 2.5 played, the loop runs
  // twice and leaves time_ at 0.5.
  while (!finished_ && time_ + kTolerance >= length) {
    if (!RaiseEventsUpTo(length)) return;
    // A looping clip of no length also finishes, since its cycles would otherwise never use up the
    // time.
    finished_ = !loop_ || length < kTolerance;
    if (!finished_) cycleBegan_ += length;
    time_ = finished_ ? length : played - cycleBegan_;
    nextEvent_ = 0;
    if (!CompleteCycle()) return;
  }
  if (finished_ || RaiseEventsUpTo(time_)) Show();
}

bool SkeletonGraphic::RaiseEventsUpTo(double time) {
  // Comparing the count also notices a handler that restarts the same clip, which comparing clips
  // would miss.
  const int play = play_;
  while (clip_ && nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time + kTolerance) {
    // A copy, because the handler may swap the data.
    onEvent.InvokeGuarded(std::string(clip_->events[nextEvent_++].name));
    if (!IsStillOn(play)) return false;
  }
  return true;
}

bool SkeletonGraphic::CompleteCycle() {
  const int play = play_;
  // Taken out before the handlers run: if one starts another animation, Begin completes only the
  // fresh source, and this task is still completed after onComplete.
  const TaskSource<> ended = std::exchange(ended_, {});
  // Hidden before onComplete, so a handler that shows the graphic again is not undone.
  if (hideAtEnd_) SetActive(false);
  onComplete.InvokeGuarded();
  ended.SetResult();
  return IsStillOn(play);
}

bool SkeletonGraphic::IsStillOn(int play) const {
  return play == play_ && !IsBeingDestroyed();
}

}  // namespace Engine

/*
 * Builds the usual tweens from a few helpers. Follow drives a two-dimensional property of a
 * RectTransform and Number a single value; both hand Play a factory that reads the start value at
 * the first step and returns the setter for all later ones. Play registers the timeline with the
 * player and gives it the default ease, which a later SetEase replaces. Kill and KillAll only mark
 * timelines in the player's list, and the player removes them in its next update.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/core/global.h"
#include "engine/tween/timeline_player.h"

namespace Engine::Tweens {
namespace {

// A two-dimensional property of a rectangle.
struct Property {
  Vec2 (RectTransform::*get)() const;
  void (RectTransform::*set)(Vec2);
};

constexpr Property kScale{&RectTransform::Scale, &RectTransform::SetScale};
constexpr Property kSizeDelta{&RectTransform::SizeDelta, &RectTransform::SetSizeDelta};
constexpr Property kWorld{&RectTransform::WorldPosition, &RectTransform::SetWorldPosition};
constexpr Property kLocal{&RectTransform::LocalPosition, &RectTransform::SetLocalPosition};
constexpr Property kAnchored{&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition};

// Lands on `to` exactly, which Lerp may miss by a rounding.
template <class T>
T Between(T from, T to, float progress) {
  // The exact comparison works because Timeline::Apply passes a literal 1 at the end. Eases that
  // overshoot give progress below 0 or above 1, which goes on to Lerp.
  return progress == 1 ? to : Lerp(from, to, progress);
}

Tween Play(TweenTarget target, float seconds, Timeline::SetterFactory begin) {
  auto timeline = std::make_shared<Timeline>(std::move(target), seconds, std::move(begin));
  return Global<TimelinePlayer>().Play(std::move(timeline)).SetEase(kDefaultEase);
}

// `path` gives the value from the start value, the present value and the progress.
template <class Path>
Tween Follow(const TweenTarget& target, Property property, float seconds, Path path) {
  // Needs a target with an object; a bare span of life has none. The setter looks the transform up
  // again at each step through the handle rather than keep a reference to it.
  return Play(target, seconds, [object = target.object, property, path] {
    // Runs at the first step, not when the tween is made, so a step of a sequence starts from
    // where the steps before it left the object.
    return [=, start = (object->Transform().*property.get)()](float progress) {
      RectTransform& transform = object->Transform();
      (transform.*property.set)(path(start, (transform.*property.get)(), progress));
    };
  });
}

Tween Both(const TweenTarget& target, Property property, Vec2 to, float seconds) {
  return Follow(target, property, seconds, [to](Vec2 start, Vec2, float t) { return Between(start, to, t); });
}

// Changes one axis of the present value and writes the other back as found, so that MoveX and
// MoveY can run on one object together. Both, in contrast, sets the two axes and overrides any
// other tween of the same property.
Tween OneAxis(const TweenTarget& target, Property property, int axis, float to, float seconds) {
  return Follow(target, property, seconds, [axis, to](Vec2 start, Vec2 value, float t) {
    value[axis] = Between(start[axis], to, t);
    return value;
  });
}

template <class Get, class Set>
Tween Number(const TweenTarget& target, float to, float seconds, Get get, Set set) {
  return Play(target, seconds, [=] { return [=, from = get()](float t) { set(Between(from, to, t)); }; });
}

template <class T>
Tween Alpha(Handle<T> widget, float to, float seconds) {
  return Number(
      widget, to, seconds, [widget] { return widget->Alpha(); }, [widget](float alpha) { widget->SetAlpha(alpha); });
}

}  // namespace

// The start is given, so nothing is read from the target, which only decides how long the tween
// lives and whether Kill finds it.
Tween Float(TweenTarget target, float from, float to, float seconds, Action<float> set) {
  return Number(target, to, seconds, [from] { return from; }, std::move(set));
}

Tween Scale(TweenTarget target, float to, float seconds) {
  return Both(target, kScale, {to, to}, seconds);
}

// The angle is interpolated as a plain number, without seeking the shorter way: from 350 to 10 it
// turns back through 180.
Tween Rotate(TweenTarget target, float degrees, float seconds) {
  const Handle<SceneObject> object = target.object;
  return Number(
      target, degrees, seconds, [object] { return object->Transform().Rotation(); },
      [object](float value) { object->Transform().SetRotation(value); });
}

Tween Scale(TweenTarget target, Vec2 to, float seconds) {
  return Both(target, kScale, to, seconds);
}

Tween SizeDelta(TweenTarget target, Vec2 to, float seconds) {
  return Both(target, kSizeDelta, to, seconds);
}

Tween Move(TweenTarget target, Vec2 to, float seconds) {
  return Both(target, kWorld, to, seconds);
}

Tween MoveX(TweenTarget target, float to, float seconds) {
  return OneAxis(target, kWorld, 0, to, seconds);
}

Tween MoveY(TweenTarget target, float to, float seconds) {
  return OneAxis(target, kWorld, 1, to, seconds);
}

Tween LocalMove(TweenTarget target, Vec2 to, float seconds) {
  return Both(target, kLocal, to, seconds);
}

Tween LocalMoveX(TweenTarget target, float to, float seconds) {
  return OneAxis(target, kLocal, 0, to, seconds);
}

Tween LocalMoveY(TweenTarget target, float to, float seconds) {
  return OneAxis(target, kLocal, 1, to, seconds);
}

Tween AnchorPos(TweenTarget target, Vec2 to, float seconds) {
  return Both(target, kAnchored, to, seconds);
}

Tween AnchorPosX(TweenTarget target, float to, float seconds) {
  return OneAxis(target, kAnchored, 0, to, seconds);
}

Tween AnchorPosY(TweenTarget target, float to, float seconds) {
  return OneAxis(target, kAnchored, 1, to, seconds);
}

Tween LocalJump(TweenTarget target, Vec2 to, float height, int jumps, float seconds) {
  const auto path = [=](Vec2 start, Vec2, float t) {
    // How far the present hop has come, from 0 up to 1. With 2 jumps, t = 0.25 is the middle of
    // the first. At t = 1 it wraps to 0, so the jump lands on `to` with no height left.
    const float hop = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0F);
    // The parabola peaks at `height` in mid-hop: a height of 30 gives 4 * 30 * 0.5 * 0.5 = 30
    // there, and 22.5 a quarter of the way.
    return Between(start, to, t) + Vec2{0, 4 * height * hop * (1 - hop)};
  };
  // Linear, since the default ease would make the first hops quick and the last ones slow.
  return Follow(target, kLocal, seconds, path).SetEase(Ease::Linear);
}

Tween PunchPosition(TweenTarget target, Vec2 offset, float seconds, int vibrations, float elasticity) {
  const auto swings = static_cast<float>(std::max(vibrations, 1));
  const auto path = [=](Vec2 start, Vec2, float t) {
    // Drops by one part with each half wave: 4 vibrations give 1, 0.75, 0.5 and 0.25. It changes
    // where the sine crosses zero, so the motion does not jump, and is 0 at t = 1, which brings
    // the object back to its start.
    const float strength = 1 - std::floor(t * swings) / swings;
    const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * strength;
    // Swings against `offset` are scaled by `elasticity`. With 4 vibrations and 0.5, the second
    // swing reaches -0.75 * 0.5 = -0.375 of the offset; with 0 the object stays on the side of the
    // offset.
    return start + offset * (swing < 0 ? swing * elasticity : swing);
  };
  return Follow(target, kLocal, seconds, path).SetEase(Ease::Linear);
}

Tween Fade(Handle<CanvasGroup> group, float alpha, float seconds) {
  return Alpha(group, alpha, seconds);
}

Tween Fade(Handle<Graphic> graphic, float alpha, float seconds) {
  return Alpha(graphic, alpha, seconds);
}

void Kill(TweenTarget target) {
  // Without this, an empty object could match every tween that has none, such as a Sequence made
  // without a target.
  if (!target.object) return;
  for (const std::shared_ptr<Timeline>& timeline : Global<TimelinePlayer>().Playing()) {
    // A step is left to its sequence, which is found only by its own target. Kill just sets a
    // flag, so the list does not change under the loop.
    if (timeline->Target() == target.object && !timeline->IsNested()) timeline->Kill();
  }
}

void KillAll() {
  for (const std::shared_ptr<Timeline>& timeline : Global<TimelinePlayer>().Playing()) timeline->Kill();
}

}  // namespace Engine::Tweens

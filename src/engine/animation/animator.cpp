/*
 * Runs one state in each layer and writes its clip onto the named objects while it plays. OnUpdate
 * enters a layer's first state or advances the current one; Advance applies the clip and then
 * looks for a transition, which goes through Play to Enter. Enter resets the layer's cursor, shows
 * the clip's start and raises onStateEnter. The layers share the rest placements that offsets
 * start from and the set of true parameters, which a transition does not clear.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/core/frame_time.h"
#include "engine/core/rest.h"
#include "engine/widgets/image.h"

namespace Engine {
namespace {

// The part "." is the animator's own object.
Handle<SceneObject> FindPart(SceneObject& top, const PartMotion& motion) {
  return motion.part == "." ? &top : top.Find(motion.part);
}

// Channels the motion lacks keep their current value, so another layer can drive them. Offsets
// start from the rest placement, not the current one: an x of 5 over a rest of 100 gives 105
// however often it is applied.
void Move(RectTransform& rect, const RectTransform::Placement& rest, const PartMotion& motion, float time) {
  RectTransform::Placement next = rect.GetPlacement();
  const Vec2 position = rest.anchoredPosition + motion.OffsetAt(time);
  if (motion.x) next.anchoredPosition.x = position.x;
  if (motion.y) next.anchoredPosition.y = position.y;
  if (motion.rot) next.rotation = rest.rotation + motion.rot.At(time, 0);
  if (motion.scale || motion.sx || motion.sy) next.scale = rest.scale * motion.ScaleAt(time);
  rect.SetPlacement(next);
}

void Paint(const SceneObject& object, const PartMotion& motion, float time) {
  if (motion.sprite) object.GetComponent<Image>()->SetSpriteAt(motion.sprite.At(time, {}));
  if (motion.color) object.GetComponent<Graphic>()->SetColor(motion.color.At(time, {}));
  if (!motion.alpha) return;
  const float alpha = std::clamp(motion.alpha.At(time, 1), 0.0F, 1.0F);
  if (const Handle<CanvasGroup> group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(alpha);
  object.GetComponent<Graphic>()->SetAlpha(alpha);
}

}  // namespace

void Animator::OnCreated() {
  cursors_.resize(layers_.size());
  for (const AnimatorLayer& layer : layers_) {
    for (const AnimatorState& state : layer.states) {
      for (const PartMotion& motion : state.clip.motions) {
        if (FindPart(GetObject(), motion)) continue;
        Log::Error("{}: the state '{}' moves '{}', which is not there", GetObject().Path(), state.clip.name,
                   motion.part);
      }
    }
  }
}

void Animator::SetBool(std::string_view parameter, bool value) {
  value ? void(trueParameters_.emplace(parameter)) : void(trueParameters_.erase(std::string(parameter)));
}

void Animator::Play(std::string_view state) {
  const auto layer = std::ranges::find_if(layers_, [state](const AnimatorLayer& each) { return each.Find(state); });
  // With no match the index equals the number of layers, which the other overload reports as an
  // unknown state.
  Play(state, layer - layers_.begin());
}

void Animator::Play(std::string_view state, size_t layer) {
  const AnimatorState* found = layer < layers_.size() ? layers_[layer].Find(state) : nullptr;
  found ? Enter(layer, *found) : Log::Error("{}: there is no state '{}'", GetObject().Path(), state);
}

std::string_view Animator::CurrentState(size_t layer) const {
  if (layer >= cursors_.size()) return {};
  // Until the first update enters a state, the answer is the one that the layer will begin in.
  return (cursors_[layer].state ? *cursors_[layer].state : layers_[layer].states.front()).clip.name;
}

void Animator::OnUpdate() {
  // Tested again before each layer, because a handler of onStateEnter may switch the animator off
  // midway.
  for (size_t layer = 0; layer < cursors_.size() && IsActiveAndEnabled(); ++layer) {
    cursors_[layer].state ? Advance(layer) : Enter(layer, layers_[layer].states.front());
  }
}

void Animator::Enter(size_t layer, const AnimatorState& state) {
  cursors_.at(layer) = {&state};
  Rest::NoteActivity();
  Apply(state.clip, 0);
  onStateEnter.InvokeGuarded(state.clip.name);
}

// A layer takes at most one transition a frame, so states that lead to one another cannot hang it.
void Animator::Advance(size_t layer) {
  Cursor& cursor = cursors_[layer];
  const AnimatorState& state = *cursor.state;
  const double length = state.clip.length;
  // Taken before the step, so the first frame past the end is still applied and the parts reach
  // their last pose. With a length of 1 and times of 0.9, 1.1 and 1.2, the clip is applied at 1.1
  // but not at 1.2.
  const bool wasOver = cursor.time > length && !state.loop;
  cursor.time = cursor.played.Step(Clock::Game);
  // A state that loops is an endless loop, which lets the game rest; any other moves until its clip is over.
  if (!wasOver && !state.loop) Rest::NoteActivity();
  if (!wasOver)
    Apply(state.clip, static_cast<float>(state.loop && length > 0 ? std::fmod(cursor.time, length) : cursor.time));

  for (const auto& [parameter, next] : state.when) {
    if (GetBool(parameter)) return Play(next, layer);
  }
  // The time is not wrapped for loops, so a looping state with a 'then' leaves after its first
  // cycle.
  if (!state.then.empty() && cursor.time >= length) Play(state.then, layer);
}

void Animator::Apply(const Clip& clip, float time) {
  for (const PartMotion& motion : clip.motions) {
    const Handle<SceneObject> part = FindPart(GetObject(), motion);
    if (!part) continue;
    // An existing entry is kept, so the rest placement stays the one from before the first move.
    Move(part->Transform(), rest_.try_emplace(part, part->Transform().GetPlacement()).first->second, motion, time);
    Paint(*part, motion, time);
  }
}

}  // namespace Engine

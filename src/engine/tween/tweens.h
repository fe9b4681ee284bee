// The usual tweens. Each takes a scene object or any component on it, the end value, and the seconds it lasts.
#pragma once

#include "engine/tween/tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;

namespace Tweens {

// Any number, through a setter. Pass `this` as the target to end it with the component that the setter touches.
Tween Float(TweenTarget target, float from, float to, float seconds, Action<float> set);

Tween Scale(TweenTarget target, Vec2 to, float seconds);
Tween Scale(TweenTarget target, float to, float seconds);
Tween Rotate(TweenTarget target, float degrees, float seconds);
Tween SizeDelta(TweenTarget target, Vec2 to, float seconds);

// In the world.
Tween Move(TweenTarget target, Vec2 to, float seconds);
Tween MoveX(TweenTarget target, float to, float seconds);
Tween MoveY(TweenTarget target, float to, float seconds);

Tween LocalMove(TweenTarget target, Vec2 to, float seconds);
Tween LocalMoveX(TweenTarget target, float to, float seconds);
Tween LocalMoveY(TweenTarget target, float to, float seconds);

Tween AnchorPos(TweenTarget target, Vec2 to, float seconds);
Tween AnchorPosX(TweenTarget target, float to, float seconds);
Tween AnchorPosY(TweenTarget target, float to, float seconds);

// Hops to `to` in `jumps` arcs, each `height` high.
Tween LocalJump(TweenTarget target, Vec2 to, float height, int jumps, float seconds);
// Darts out by `offset` and swings back to where it began, passing the start `vibrations` - 1 times on the way.
// `elasticity`, 0 to 1, is how far it swings to the other side.
Tween PunchPosition(TweenTarget target, Vec2 offset, float seconds, int vibrations = 1, float elasticity = 1);

Tween Fade(Handle<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Handle<Graphic> graphic, float alpha, float seconds);

// Stops the tweens of an object and of its components where they are. A sequence goes by the target it was made with.
void Kill(TweenTarget target);
void KillAll();

}  // namespace Tweens
}  // namespace Engine

/*
 * Works out where each part of a skeleton is at a given time, and finds animations by name. One
 * pass is enough because a parent comes before its children, so its placement and tint are ready
 * when they are needed.
 */
#include "engine/animation/skeleton.h"

namespace Engine {

std::vector<PartPose> Skeleton::Pose(const SkeletonParts& parts, const Clip& clip, float time) {
  const PartMotion still;
  std::vector<PartPose> poses;
  // What a part hands down: its opacity and the animation's tint, but not its own colour.
  std::vector<Color> tints;
  for (const SkeletonPart& part : parts) {
    const PartMotion* keyed = clip.MotionOf(part.name);
    const PartMotion& motion = keyed ? *keyed : still;
    Affine placement = Affine::From(part.pos + motion.OffsetAt(time), part.rot + motion.rot.At(time, 0),
                                    part.scale * motion.ScaleAt(time));
    Color tint = motion.color.At(time, Color::White());
    // A keyed alpha replaces the part's own: a key of 0.8 on a part of 0.5 gives 0.8, which a
    // parent at 0.5 then lowers to 0.4.
    tint.a *= std::clamp(motion.alpha.At(time, part.alpha), 0.0F, 1.0F);
    if (!poses.empty()) {
      placement = poses[part.parentIndex].placement * placement;
      tint = tints[part.parentIndex] * tint;
    }
    tints.push_back(tint);
    poses.push_back({placement, part.color * tint, motion.sprite.At(time, part.sprite)});
  }
  return poses;
}

const Clip* Skeleton::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &Clip::name);
  return found == animations.end() ? nullptr : &*found;
}

}  // namespace Engine

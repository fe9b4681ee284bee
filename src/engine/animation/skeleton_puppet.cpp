/*
 * Gives each part that can show a picture its own Image and keeps those images matched to an
 * animated pose. The constructor settles which parts get one and in what order they draw. Show
 * then poses the whole skeleton for one moment and hands each piece the pose with its part's
 * index.
 */
#include "engine/animation/skeleton_puppet.h"

#include <tuple>

#include "engine/assets/sprite.h"

namespace Engine {
namespace {

// Sprite tracks count too, because images are made only once and a part may start empty and get
// its picture from an animation.
bool CanShowPicture(const SkeletonPart& part, const Skeleton& skeleton) {
  return !part.sprite.empty() || std::ranges::any_of(skeleton.animations, [&](const Clip& clip) {
    const PartMotion* motion = clip.MotionOf(part.name);
    return motion && motion->sprite;
  });
}

// A rectangle cannot be sheared, so a part that turns under an unevenly scaled parent keeps only its area and heading.
RectTransform::Placement ToPlacement(const Affine& affine, Vec2 pivot, Vec2 size) {
  const float width = affine.xAxis.Length();
  // A mirrored part is flipped and not turned half round, which keeps it on the renderer's upright path.
  const float sign = affine.xAxis.x < 0 ? -1.0F : 1.0F;
  // Axes (-2, 0) and (0, 3) give width 2, determinant -6 and sign -1, hence scale (-2, 3) and
  // rotation 0.
  return {.pivot = pivot,
          .anchoredPosition = affine.origin,
          .sizeDelta = size,
          .scale = Vec2{width, width > 0 ? affine.Determinant() / width : 0} * sign,
          .rotation = std::atan2(affine.xAxis.y * sign, affine.xAxis.x * sign) / kRadiansPerDegree};
}

}  // namespace

SkeletonPuppet::SkeletonPuppet(Handle<SceneObject> parent, const Skeleton& skeleton, const SkeletonParts& parts)
    : parts_(parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (CanShowPicture(parts[i], skeleton)) pieces_.push_back({i});
  }
  // Sorted before the images are created, as they draw in that order. Equal z falls back to the
  // order of the parts.
  std::ranges::sort(pieces_, {}, [&](const Piece& piece) { return std::tuple(parts[piece.part].z, piece.part); });
  for (Piece& piece : pieces_) piece.image = SceneObject::Create(parts[piece.part].name, parent)->AddComponent<Image>();
}

void SkeletonPuppet::Show(const Clip& clip, float time, Color color) {
  const std::vector<PartPose> poses = Skeleton::Pose(parts_, clip, time);
  for (Piece& piece : pieces_) {
    if (piece.image) Show(piece, poses[piece.part], color);
  }
}

void SkeletonPuppet::Show(Piece& piece, const PartPose& pose, Color color) const {
  if (piece.sprite != pose.sprite) {
    const Handle<Sprite> sprite = pose.sprite.empty() ? nullptr : Sprite::FromAddress(pose.sprite);
    // Kept even when no sprite comes of it, so a failed address is not tried again each frame; its
    // zero size hides the piece.
    piece.sprite = pose.sprite;
    piece.spriteSize = sprite ? sprite->Data().size : Vec2{};
    piece.image->SetSprite(sprite);
  }
  const bool visible = piece.spriteSize != Vec2{} && pose.color.a > 0;
  piece.image->SetEnabled(visible);
  if (!visible) return;
  const SkeletonPart& part = parts_[piece.part];
  piece.image->SetColor(pose.color * color);
  piece.image->Transform().SetPlacement(ToPlacement(pose.placement, part.pivot, part.size.value_or(piece.spriteSize)));
}

}  // namespace Engine

// The pictures of a skeleton in one skin: an Image for each part that can show one, all siblings in drawing order.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/widgets/image.h"

namespace Engine {

class SkeletonPuppet {
 public:
  // `parts` belongs to `skeleton`, which must outlive the puppet.
  SkeletonPuppet(Handle<SceneObject> parent, const Skeleton& skeleton, const SkeletonParts& parts);

  void Show(const Clip& clip, float time, Color color);

 private:
  struct Piece {
    size_t part;
    Handle<Image> image;
    std::string sprite;
    Vec2 spriteSize;
  };

  void Show(Piece& piece, const PartPose& pose, Color color) const;

  const SkeletonParts& parts_;
  std::vector<Piece> pieces_;
};

}  // namespace Engine

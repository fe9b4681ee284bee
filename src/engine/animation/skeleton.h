// What a figure or an effect is made of: parts that hang on one another, skins that re-dress them, and animations.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/ordered_map.h"

namespace Engine {

struct SkeletonPart {
  std::string parent = "root";
  std::string sprite;  // none makes a bare joint
  Vec2 pos;            // of the pivot, from the parent's pivot
  Vec2 pivot{0.5F, 0.5F};
  std::optional<Vec2> size;  // the sprite's own when left out
  float rot = 0;
  Vec2 scale{1, 1};
  Color color;
  float alpha = 1;
  int z = 0;  // Higher is in front; among equals, the later part.
  MORVATH_FIELDS(parent, sprite, pos, pivot, size, rot, scale, color, alpha, z)

  std::string name;
  size_t parentIndex = 0;
};

// The root comes first, and every part after its parent.
using SkeletonParts = std::vector<SkeletonPart>;

// A part at one moment, in the figure's space.
struct PartPose {
  Affine placement;
  Color color;
  std::string sprite;
};

struct Skeleton {
  // The document of a file that another extends, or nothing when there is no such file.
  using FileSource = std::function<std::optional<DataNode>(std::string_view address)>;

  // Throws DataError.
  static Skeleton Read(const DataNode& document, const FileSource& files);

  static std::vector<PartPose> Pose(const SkeletonParts& parts, const Clip& clip, float time);

  const Clip* FindAnimation(std::string_view name) const;

  SkeletonParts parts;
  OrderedMap<std::string, SkeletonParts> skins;
  std::vector<Clip> animations;
};

}  // namespace Engine

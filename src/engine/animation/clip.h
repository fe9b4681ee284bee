// A stretch of keyframed motion over named parts, with named events. Skeletons and animators both play clips.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"
#include "engine/core/color.h"
#include "engine/core/data_node.h"

namespace Engine {

// Position and rotation are added to the part's rest pose, and scale multiplies it.
struct PartMotion {
  Vec2 OffsetAt(float time) const { return {x.At(time, 0), y.At(time, 0)}; }
  Vec2 ScaleAt(float time) const { return Vec2{sx.At(time, 1), sy.At(time, 1)} * scale.At(time, 1); }

  std::string part;
  Track<float> x, y, rot, scale, sx, sy, alpha;
  Track<Color> color;
  Track<std::string> sprite;
  MORVATH_FIELDS(x, y, rot, scale, sx, sy, alpha, color, sprite)
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

struct Clip {
  // Every key of `node` names a part, except "length", "ease", "events" and `otherKeys`. Throws DataError.
  static Clip Read(const DataNode& node, std::initializer_list<std::string_view> otherKeys = {});

  const PartMotion* MotionOf(std::string_view part) const;

  std::string name;
  float length = 0;
  std::vector<PartMotion> motions;
  std::vector<ClipEvent> events;  // in time order
};

}  // namespace Engine

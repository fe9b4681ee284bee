// A filled polygon with a corner on each axis, at that axis's share of the radius.
#pragma once

#include <vector>

#include "engine/canvas/mesh_graphic.h"
#include "game/namespace.h"

namespace Game {

class Radar : public MeshGraphic {
 public:
  // An axis without a ratio has the full radius. The first lies 22.5 degrees right of straight up.
  void SetRatio(std::vector<float> ratios);

  int pointCount = 5;
  std::vector<float> ratioArray;

  MORVATH_COMPONENT(MeshGraphic, pointCount, ratioArray)

 protected:
  void OnPopulateMesh(Mesh& mesh) override;
};

}  // namespace Game

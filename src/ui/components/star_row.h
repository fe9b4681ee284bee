// A rating: lit stars, followed by dim ones up to the most there can be.
#pragma once

#include "engine/widgets/image.h"
#include "ui/components/cell_group.h"

namespace Tavix {

class StarRow : public CellGroup {
 public:
  void SetStars(int stars, int most = 0) {
    Fill<Image>(std::views::iota(0, std::max({stars, most, 0})),
                [&](Image& star, int index) { star.SetSprite(index < stars ? lit : dim); });
  }

  Handle<Sprite> lit, dim;
  MORVATH_COMPONENT(CellGroup, lit, dim)
};

}  // namespace Tavix

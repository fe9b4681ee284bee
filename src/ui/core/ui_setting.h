// The settings of the interface as a whole, from settings/UISetting.yaml.
#pragma once

#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/core/geometry.h"
#include "framework/namespace.h"

namespace Tavix {

struct UISetting {
  static const UISetting& Instance();

  Vec2 referenceResolution{1080, 2160};
  float referencePixelsPerUnit = 100;
  float referenceOrthographicSize = 10.8F;
  Color maskColor = Color::Black().WithAlpha(0.7F);

  MORVATH_FIELDS(referenceResolution, referencePixelsPerUnit, referenceOrthographicSize, maskColor)
};

}  // namespace Tavix

// Three floats, as the tables store places, scales and coefficients.
#pragma once

#include "framework/components/space.h"

namespace cfg {

using Vec3 = Tavix::Vec3;

}  // namespace cfg

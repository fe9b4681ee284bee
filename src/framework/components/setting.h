// What settings assets have in common, and the marker of a field that holds a sorting layer's name.
#pragma once

#include "framework/namespace.h"

namespace Tavix {

class ISetting {
 public:
  virtual ~ISetting() = default;
  virtual void Apply() {}
};

struct SortingLayerAttribute {};

}  // namespace Tavix

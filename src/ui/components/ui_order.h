// Gives its object, and all that is drawn below it, a sorting layer and order of its own.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class UIOrder : public Component {
 public:
  // The name of a UILayer.
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  void Refresh();

  MORVATH_COMPONENT(Component, sortingLayerName_, sortingOrder_)

 private:
  void OnStart() override { Refresh(); }

  std::string sortingLayerName_ = "UIDefault";
  int sortingOrder_ = 0;
};

}  // namespace Tavix

// Makes its button close the view that it lies in, unless the view gives it a handler of its own.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class CloseViewButton : public Component {
  void OnStart() override;
};

}  // namespace Tavix

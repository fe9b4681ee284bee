// Sizes its object to what the text, image or layout group on it asks for.
#pragma once

#include "engine/layout/layout_controller.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
MORVATH_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public LayoutController {
 public:
  void SetHorizontalFit(FitMode mode);
  void SetVerticalFit(FitMode mode);

  bool FitSelf(Axis axis) override;

  MORVATH_COMPONENT(LayoutController, horizontal_, vertical_)

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace Engine

// Widens the view of the camera on its object, so that a screen narrower than the reference still shows the full width.
#pragma once

#include "engine/canvas/camera.h"
#include "engine/canvas/screen.h"
#include "framework/namespace.h"

namespace Tavix {

class CameraAdjustment : public Component {
 public:
  Vec2 referenceResolution = Screen::kSize;
  bool checkEveryFrame = false;
  MORVATH_COMPONENT(Component, referenceResolution, checkEveryFrame)

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Adjust();

  Handle<Camera> camera_;
  float referenceScale_ = 0;
  float referenceOrthographicSize_ = 0;
};

}  // namespace Tavix

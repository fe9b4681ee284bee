// A camera for looking around while debugging: the right button turns it, the middle one drags it, the wheel zooms,
// and W, A, S, D, Q and E fly.
#pragma once

#include "framework/components/spatial_transform.h"

namespace Tavix {

class FreeCamera : public Component {
 public:
  MORVATH_COMPONENT(Component, lookSpeedH_, lookSpeedV_, zoomSpeed_, dragSpeed_, normalMoveSpeed_, fastMoveFactor_,
                    lookAroundMouseButtonIndex_, dragCameraMouseButtonIndex_)

 private:
  void OnUpdate() override;

  float lookSpeedH_ = 2;
  float lookSpeedV_ = 2;
  float zoomSpeed_ = 2;
  float dragSpeed_ = 6;
  float normalMoveSpeed_ = 1;
  float fastMoveFactor_ = 5;
  int lookAroundMouseButtonIndex_ = 1;
  int dragCameraMouseButtonIndex_ = 2;
  float yaw_ = 0;
  float pitch_ = 0;
};

}  // namespace Tavix

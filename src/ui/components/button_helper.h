// Runs an action on a click of its button, and over and over while the button is held.
#pragma once

#include "ui/components/button_long_press.h"

namespace Tavix {

class ButtonHelper : public ButtonLongPress {
 public:
  Action<> CallBack;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::optional<double> lastRepeat_;
};

}  // namespace Tavix

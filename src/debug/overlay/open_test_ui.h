// The view opener: opens the view whose type name, with or without its namespace, is typed in.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "game/namespace.h"

namespace Game {

class OpenTestUI : public Component {
 public:
  Handle<Button> openTestButton;
  Handle<InputField> uiViewName;
  MORVATH_COMPONENT(Component, openTestButton, uiViewName)

 private:
  void OnStart() override { openTestButton->onClick.Set({this, &OpenTestUI::OpenTestCilck}); }
  void OpenTestCilck() const;
};

}  // namespace Game

// A reward button with a cooldown, during which it is grey and shows the time left.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/namespace.h"

namespace Game {

class CountDownTimeAdComp : public Component {
 public:
  void Initilize(Action<> reward, Delegate<double()> secondsLeft, std::string_view content, std::string_view desc);
  void SetShowText(std::string_view content, std::string_view desc);

  Handle<Button> button;
  Handle<Image> background;
  Handle<Text> contentText, descText, timeText;
  MORVATH_COMPONENT(Component, button, background, contentText, descText, timeText)

 private:
  void OnCreated() override { button->onClick.Set({this, &CountDownTimeAdComp::OnPressed}); }
  void OnPressed();
  void Refresh();
  bool IsWaiting() const { return secondsLeft_() >= 1; }

  Action<> reward_;
  Delegate<double()> secondsLeft_;
  Timer ticker_;
};

}  // namespace Game

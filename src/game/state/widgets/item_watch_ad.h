// A button whose first press is an advertisement reward, or whatever else `pay` asks; after that it is free.
#pragma once

#include "engine/widgets/button.h"
#include "game/namespace.h"

namespace Game {

class ItemWatchAd : public Component {
 public:
  // `pay` runs its argument once the first press is paid for; without it, that is an advertisement.
  void Initilize(Action<> callback, Action<Action<>> pay = {});
  // Shows the advertisement sign until one has been watched.
  void ShowAdInfo();

  bool bWatchAd = false;
  Handle<Button> button;
  Handle<SceneObject> adSign;
  MORVATH_COMPONENT(Component, button, adSign)

 private:
  void OnCreated() override { button->onClick.Set({this, &ItemWatchAd::OnPressed}); }
  void OnPressed();
  void OnWatched();

  Action<> callback_;
  Action<Action<>> pay_;
};

}  // namespace Game

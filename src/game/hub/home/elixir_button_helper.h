// One kind of elixir in the home screen's list. A tap uses one, and holding it goes on using them.
#pragma once

#include "game/namespace.h"
#include "ui/components/button_long_press.h"
#include "ui/screen.h"

namespace Game {

class ElixirButtonHelper : public Component {
 public:
  // `onUsed` gets the cell's place in the world, and whether none is left.
  void Fill(int elixirId, Action<Vec2, bool> onUsed);

  Handle<Text> ElixirName, ElixirNum, ExpValue;
  Handle<Image> ElixirBG, Elixir;
  MORVATH_COMPONENT(Component, ElixirName, ElixirNum, ExpValue, ElixirBG, Elixir)

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnClick();
  void Use(bool isSave);

  Handle<ButtonLongPress> press_;
  int itemId_ = 0;
  Action<Vec2, bool> onUsed_;
  std::optional<double> lastUseOfHold_;
};

}  // namespace Game

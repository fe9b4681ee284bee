// One soul or elixir on offer in the story's shop.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

// A soul costs more for each star and copy that the life has; an elixir, less for the account's discount.
int SoulPrice(int soulId);
int ElixirPrice(int itemId);
// In red when the life cannot pay it.
std::string ColoredPrice(int price);

class ShopOffer : public Component {
 public:
  void Show(int itemId, bool isSoul);
  void RefreshPrice();

  int ItemId() const { return goods->ItemId(); }
  int ShownPrice() const { return price_; }

  Handle<ItemCell> goods;
  Handle<Text> TextName, level, effect, price;
  Handle<SceneObject> fetterHint, starHint;
  Handle<Button> RootSelected;
  MORVATH_COMPONENT(Component, goods, TextName, level, effect, price, fetterHint, starHint, RootSelected)

 private:
  void OpenDetail() const;

  bool isSoul_ = false;
  int price_ = 0;
};

}  // namespace Game

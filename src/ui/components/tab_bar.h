// A strip of tabs of which one is chosen. Its tabs are the Tab components below it, in order.
#pragma once

#include "engine/core/event.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/namespace.h"

namespace Tavix {

class Tab : public Component {
 public:
  void SetChosen(bool chosen);

  Handle<Button> button;
  Handle<Image> background;
  Handle<Text> label;
  Handle<Sprite> chosenSprite, otherSprite;
  Color chosenColor, otherColor;
  MORVATH_COMPONENT(Component, button, background, label, chosenSprite, otherSprite, chosenColor, otherColor)
};

class TabBar : public Component {
 public:
  // Marks the tab and raises onSelect, as a tap on it does.
  void Select(int index);
  // Only marks it.
  void SetSelected(int index);
  int Selected() const { return selected_; }
  const std::vector<Handle<Tab>>& Tabs() const { return tabs_; }

  Event<int> onSelect;

 private:
  void OnCreated() override;

  std::vector<Handle<Tab>> tabs_;
  int selected_ = 0;
};

}  // namespace Tavix

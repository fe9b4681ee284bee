// A choice of the story. It stays until one of its options is taken.
#pragma once

#include "game/liferun/run_screens.h"
#include "ui/screen.h"

namespace Game {

class ItemSelectEvent : public Component {
 public:
  Handle<Button> button;
  Handle<Text> textSelect;
  MORVATH_COMPONENT(Component, button, textSelect)
};

struct SelectEventViewController : UIController {
  Handle<Image> icon;
  Handle<Text> textContent;
  Handle<CellGroup> listItemSelectEvent;
  MORVATH_COMPONENT(UIController, icon, textContent, listItemSelectEvent)
};

class SelectEventView : public View<SelectEventViewController, SelectEventViewParam> {
 public:
  // More would not fit the screen.
  static constexpr size_t kMostOptions = 6;

 private:
  void OnShow() override;
  void Choose(int idPlot);

  bool isAnswered_ = false;
};

}  // namespace Game

// One talent of the life, by name and in the colour of its quality. A tap explains it in the bubble of the screen
// that holds the entry.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class ItemMainTalent : public Component {
 public:
  void ShowUI(int idTalent);
  // As a cell of a list.
  void UpdateViews(int idTalent) { ShowUI(idTalent); }

  Handle<Text> textName;
  Handle<Image> icon;
  Handle<Button> buttonItem;
  MORVATH_COMPONENT(Component, textName, icon, buttonItem)

 private:
  void Explain(const std::string& description) const;
};

}  // namespace Game

// One talent of the life, by name and in the colour of its quality. A tap explains it on the run screen.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class ItemMainTalent : public Component {
 public:
  void ShowUI(int idTalent);

  Handle<Text> textName;
  Handle<Image> icon;
  Handle<Button> buttonItem;
  MORVATH_COMPONENT(Component, textName, icon, buttonItem)

 private:
  void Explain(const std::string& description) const;
};

}  // namespace Game

// The choice between the immortal's path and the demon's, which fixes the birth period and draws one talent.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

struct ItemCharacter : Component {
  int idCharacter = 0;
  Handle<Text> textName, textTalents;
  MORVATH_COMPONENT(Component, idCharacter, textName, textTalents)
};

struct CharacterSelectViewController : UIController {
  Handle<Button> buttonCharacter1, buttonCharacter2, buttonBack;
  MORVATH_COMPONENT(UIController, buttonCharacter1, buttonCharacter2, buttonBack)
};

class CharacterSelectView : public View<CharacterSelectViewController> {
  void OnCreate() override;
  void Choose(int idCharacter);
};

// Makes the current life that character's.
void SelectCharacterToAddTalent(int idCharacter);

}  // namespace Game

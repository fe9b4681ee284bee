// The damage of a fight or of a whole battle, by kind. A tap on a kind tells how it came about.
#pragma once

#include "game/liferun/battle/battle_data.h"
#include "game/liferun/screen/detail_bubble.h"

namespace Game {

class DamageSheet : public Component {
 public:
  // What the figures are of, and where they are shown; it decides the wording.
  struct Subject {
    bool isTotal = false;
    bool isInResult = false;
    bool isMulti = false;
  };

  void Show(const BattleData& data, Subject subject, Handle<DetailBubble> bubble);

  // Physical, magic, special and final damage.
  std::vector<Handle<Button>> buttons;
  std::vector<Handle<Text>> lines;
  Handle<Text> textTZBearHurt;
  MORVATH_COMPONENT(Component, buttons, lines, textTZBearHurt)
};

}  // namespace Game

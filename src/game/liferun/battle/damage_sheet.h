// The damage of a fight or of a whole battle, by kind. A tap on a kind tells how it came about.
#pragma once

#include "game/liferun/battle/battle_data.h"
#include "game/liferun/screen/detail_bubble.h"

namespace Game {

class DamageSheet : public Component {
 public:
  // What the figures are of; it decides the wording. A fight's figures read as that fight's, wherever shown.
  struct Subject {
    bool isTotal = false;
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

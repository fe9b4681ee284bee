// The pieces that several soul screens show.
#pragma once

#include "game/items/souls/general_soul_system.h"
#include "ui/screen.h"

namespace Game {

// A soul's fragments against those that its next level needs.
struct SoulProgressBar : Component {
  void Show(const SoulBaseCfg& soul) const;

  Handle<Image> fill;
  MORVATH_COMPONENT(Component, fill)
};

// A talent, and the star that unlocks it.
struct SoulTalentRow : Component {
  // A row for each talent of the level's tier. Those above `star` are dimmed.
  static void Fill(CellGroup& rows, int soulId, int level, int star);

  Handle<Image> starIcon;
  Handle<Text> starText, descText;
  MORVATH_COMPONENT(Component, starIcon, starText, descText)
};

// A line for each bonus, such as "修为+24", with `joint` between the name and the value.
std::string SoulAttrLines(AllAttrsCtrl::Bonuses bonuses, std::string_view joint = "+");

// For the dialogs that are about one soul.
struct SoulViewParam : UIViewParam {
  const SoulBaseCfg& Soul() const;

  int SoulID = 0;
};

}  // namespace Game

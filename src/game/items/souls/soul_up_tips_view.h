// A soul's attributes before and after it gained a level.
#pragma once

#include "game/items/souls/soul_widgets.h"

namespace Game {

// The opener takes both lists around the rise, since the dialog itself could only read the new
// values.
struct SoulUpTipsViewParam : UIViewParam {
  int ID = 0;
  std::vector<cfg::Role::AddAttr> preAttrs, curAttrs;
};

struct SoulUpTipsViewController : UIController {
  Handle<Text> leftLabel, rightLabel, leftAttrText, rightAttrText;
  Handle<Button> closeBtn;
  MORVATH_COMPONENT(UIController, leftLabel, rightLabel, leftAttrText, rightAttrText, closeBtn)
};

class SoulUpTipsView : public View<SoulUpTipsViewController, SoulUpTipsViewParam> {
  void OnCreate() override { CloseOnClick(ui->closeBtn); }

  void OnShow() override {
    const int level = GetModel<GeneralSoulModel>().getSoulLevel(Param().ID);
    // The model already holds the new level, so the old one is worked back from it: level 7 shows
    // 6 on the left. The left label never falls below 1.
    ui->leftLabel->SetText("{}级", std::max(1, level - 1));
    ui->rightLabel->SetText("{}级", level);
    ui->leftAttrText->SetText(SoulAttrLines(Param().preAttrs, " +"));
    ui->rightAttrText->SetText(SoulAttrLines(Param().curAttrs, " +"));
  }
};

}  // namespace Game

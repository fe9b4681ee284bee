// The figures of one fight of a multi-battle.
#pragma once

#include "game/liferun/battle/damage_sheet.h"
#include "game/liferun/run_screens.h"

namespace Game {

struct BattleStepViewController : UIController {
  Handle<DamageSheet> sheet;
  Handle<DetailBubble> bubble;
  Handle<Button> btnSure;
  MORVATH_COMPONENT(UIController, sheet, bubble, btnSure)
};

class BattleStepView : public View<BattleStepViewController, BattleStepViewParam> {
  void OnCreate() override { CloseOnClick(ui->btnSure); }
  // The empty Subject makes this a single fight's sheet, with the full breakdown behind each
  // button, even though the fight belongs to a multi-battle.
  void OnShow() override { ui->sheet->Show(Param().data, {}, ui->bubble); }
};

}  // namespace Game

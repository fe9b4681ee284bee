// One soul as the current life has it, with the buttons that sell it or move it between a slot and the bag.
#pragma once

#include "config/feature/general_soul.h"
#include "game/items/item_screens.h"
#include "game/items/kinds/detail_controller.h"

namespace Game {

struct SoulDetailedViewController : DetailController {
  Handle<Text> StarText, TalentTitle;  // StarText shows the level
  Handle<StarRow> StarList;
  Handle<CellGroup> TalentContent;
  MORVATH_COMPONENT(DetailController, StarText, TalentTitle, StarList, TalentContent)
};

class SoulDetailedView : public View<SoulDetailedViewController, SoulDetailedViewParam> {
  void OnCreate() override;
  void OnShow() override;

  bool IsEquipped() const { return Param().iType == SoulDetailedViewParam::Equipped; }
  void Sell();
  void TakeOff();
  void PutOn();

  const cfg::GeneralSoul::SoulBaseCfg* soul_ = nullptr;
};

}  // namespace Game

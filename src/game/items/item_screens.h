// What other features need to open the item screens.
#pragma once

#include <string>
#include <vector>

#include "game/state/bag/item.h"
#include "ui/core/views.h"

namespace Game {

class GeneralSoulBagView;  // takes no parameter
class ItemBagView;
class SoulDetailedView;
class TreasureDetailedView;

struct ItemBagViewParam : UIViewParam {
  static ItemBagViewParam Home() { return {.iType = OutsideBag, .TabTexts = {"全部", "碎片", "礼物", "天赋", "其他"}}; }
  static ItemBagViewParam InRun(int tab = 0) {
    return {.iType = InsideBag, .TabTexts = {"全部", "法宝", "功法", "阵法", "符箓"}, .iTab = tab};
  }

  int iType = OutsideBag;
  std::vector<std::string> TabTexts;  // the first is that of the tab with everything
  int iTab = 0;
};

struct SoulDetailedViewParam : UIViewParam {
  enum Mode { Preview = 1, Equipped, InBag };

  Vec2 pos;  // of the widget that was tapped
  int ID = 0;
  int iType = Preview;
};

// For a technique, a formation, a talisman or an elixir.
struct TreasureDetailedViewParam : UIViewParam {
  enum Mode { EquippedOrOffered = 1, InBag };

  int ID = 0;
  int iType = EquippedOrOffered;
};

}  // namespace Game

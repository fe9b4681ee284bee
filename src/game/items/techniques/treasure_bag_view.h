// Lists the life's technique bag.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

// One list entry: the technique's item and the mark that shows it as selected.
struct TreasureBagCell : Component {
  Handle<ItemCell> Item;
  Handle<SceneObject> Select;
  MORVATH_COMPONENT(Component, Item, Select)
};

struct TreasureBagViewController : UIController {
  Handle<RecyclingList> Content;
  MORVATH_COMPONENT(UIController, Content)
};

class TreasureBagView : public View<TreasureBagViewController> {
  void OnShow() override;
  void RefreshUI();
  void Select(int treasureId, int index);

  // A position in the shown list, not an ID, so it means nothing once the list is rebuilt.
  std::optional<int> selected_;
};

}  // namespace Game

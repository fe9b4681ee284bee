// The chapter mode's daily treasures.
#pragma once

#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "ui/screen.h"

namespace Game {

// One cell of the treasure list. RegisterHubViews registers it along with the hub's other
// component types.
class MazeTreasureGridItemHolder : public Component {
 public:
  void UpdateViews(const DovOrozOvoTreasureGridItem& treasure);

  Handle<Text> TreasureTitleText, GetText;
  Handle<Button> GetButton, WatchAdGetButton, PreviewButton;
  Handle<SceneObject> ClaimedCover;
  // Names each handle declared above once more, so the two lists have to be changed together.
  MORVATH_COMPONENT(Component, TreasureTitleText, GetText, GetButton, WatchAdGetButton, PreviewButton, ClaimedCover)
};

struct DovOrozOvoTreasureViewController : UIController {
  Handle<Button> ExitButton, HintButton;
  Handle<RecyclingList> Treasures;
  MORVATH_COMPONENT(UIController, ExitButton, HintButton, Treasures)
};

// Opened by the treasure button of DovOrozOvoView. RegisterHubViews also gives it an opener that
// records clears first.
class DovOrozOvoTreasureView : public View<DovOrozOvoTreasureViewController> {
  void OnCreate() override;
  void OnShow() override;
  void ShowTreasure();
};

}  // namespace Game

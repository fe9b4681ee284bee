// The account's collection of souls, by quality.
#pragma once

#include "game/items/souls/soul_widgets.h"

namespace Game {

// One cell of the grid. UpdateViews sets every widget anew, so a reused cell keeps nothing of the
// soul it showed before.
struct SoulItem : Component {
  void UpdateViews(const SoulItemData& data);

  Handle<Image> heroBg, heroIcon;
  Handle<Text> name, levelLabel;
  Handle<SoulProgressBar> progress;
  // Visible while the held fragments pay for at least one level.
  Handle<SceneObject> upLevelCan;
  MORVATH_COMPONENT(Component, heroBg, heroIcon, name, levelLabel, progress, upLevelCan)
};

struct GeneralSoulBagViewController : UIController {
  // The first tab stands for all categories.
  Handle<TabBar> TabContent;
  Handle<RecyclingList> GridView;
  Handle<Button> upAllBtn, BundleButton;
  MORVATH_COMPONENT(UIController, TabContent, GridView, upAllBtn, BundleButton)
};

class GeneralSoulBagView : public View<GeneralSoulBagViewController> {
  void OnCreate() override;
  void OnShow() override;
  void OnFocus() override;
  void OnClose() override;

  void RefreshTab();
};

}  // namespace Game

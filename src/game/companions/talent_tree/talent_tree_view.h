// The four talent trees, a tab each, with a sheet of the items that turn into the tree's experience.
#pragma once

#include "game/companions/companion_screens.h"
#include "game/progression/red_dots/red_point_helper.h"
#include "game/state/bag/item.h"
#include "ui/screen.h"

namespace Game {

// Defined in the source file; a declaration is enough here because Tree() returns it by reference.
struct TalentTreeInfo;

struct TalentTreeViewController : UIController {
  Handle<Button> closeBtn, resetBtn, goodsBtn, OneKeyBtn, BundleButton, exitButton;
  Handle<Text> titleText, consumText;
  Handle<Image> consumIcon;
  Handle<TabBar> TabContent;
  Handle<RecyclingList> GridView, elixirScrollView;
  Handle<SceneObject> elixirSheet;
  Handle<RedPointHelper> GoodRedPoint;
  MORVATH_COMPONENT(UIController, closeBtn, resetBtn, goodsBtn, OneKeyBtn, BundleButton, exitButton, titleText,
                    consumText, consumIcon, TabContent, GridView, elixirScrollView, elixirSheet, GoodRedPoint)
};

class TalentTreeView : public View<TalentTreeViewController, TalentTreeViewParam> {
  void OnCreate() override;
  void OnShow() override;

  // The table row of the selected tab, looked up at each call, so nothing here can fall out of
  // step with the tab bar.
  const TalentTreeInfo& Tree() const;
  void ShowTree();
  void ShowGrid();
  void ShowExperience();

  // Items of the current tree with some left, best quality first. Built anew for each use, since
  // using items changes what is left.
  std::vector<const Item*> Elixirs() const;
  void ShowElixirs();
  void UseAllElixirs();
  // Started only after at least one item has been used.
  Routine ShowUsedOnceKept();
};

}  // namespace Game

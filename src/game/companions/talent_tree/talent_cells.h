// The cells of the tree screen: a node of the grid, and an item that turns into the tree's experience.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/companions/hold_to_use_button.h"
#include "game/companions/talent_tree/talent_node.h"
#include "game/progression/red_dots/red_point_helper.h"
#include "game/state/bag/item.h"
#include "ui/screen.h"

namespace Game {

class ItemTalentNode : public Component {
 public:
  // A null node leaves the cell blank. `tabPath` is that of its tree's red dot.
  void Show(TalentNode* node, std::string_view tabPath);

  Handle<SceneObject> content, lvlInfo, maxEffect;
  Handle<Button> button;
  Handle<Image> icon;
  Handle<Text> nameText, lvlText;
  Handle<RedPointHelper> RedPoint;
  std::vector<Handle<SceneObject>> litLinks, darkLinks;  // by Dir: up, right, down, left
  MORVATH_COMPONENT(Component, content, lvlInfo, maxEffect, button, icon, nameText, lvlText, RedPoint, litLinks,
                    darkLinks)

 private:
  void ShowLinks(const TalentNode& node);
};

class TalentElixirButton : public Component {
 public:
  void Show(const Item& item, Action<> onUsedUp);

  Handle<HoldToUseButton> button;
  Handle<Image> frame, icon;
  Handle<Text> nameText, ItemCountText, expText;
  Handle<SkeletonGraphic> skeletonEff;
  MORVATH_COMPONENT(Component, button, frame, icon, nameText, ItemCountText, expText, skeletonEff)

 private:
  bool UseOne(bool isSave);
  void ShowUse(int left, bool isTap);
  Routine ShowUseOnceKept(int left);

  int itemID_ = 0;
  Action<> onUsedUp_;
};

}  // namespace Game

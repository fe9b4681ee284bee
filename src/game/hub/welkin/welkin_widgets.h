// The pieces of the welkin screen that it has several of.
#pragma once

#include "config/core/item.h"
#include "engine/animation/skeleton_graphic.h"
#include "game/hub/welkin/welkin_node.h"
#include "ui/screen.h"

namespace Game {

// A common node on the map.
class WelkinStar : public Component {
 public:
  void Show(const WelkinNode* node);
  int NodeId() const { return nodeId_; }

  Handle<Image> Bg;
  Handle<Text> NameText, Desc;
  Handle<SkeletonGraphic> Twinkle, Burst;
  MORVATH_COMPONENT(Component, Bg, NameText, Desc, Twinkle, Burst)

 private:
  int nodeId_ = 0;
};

// The line from a node to its child, lit once the node is learned.
class WelkinLine : public Component {
 public:
  void Show(const WelkinNode* child);

  Handle<Image> Line;
  Handle<SkeletonGraphic> Flow;
  MORVATH_COMPONENT(Component, Line, Flow)
};

// One item of a node's cost, against how many are held.
class WelkinCost : public Component {
 public:
  void Show(const cfg::item::Simple& cost);

  Handle<ItemCell> Goods;
  Handle<Text> Num;
  Handle<SceneObject> ShortPlate;  // a light ground, without which the dark red of a shortfall could not be read
  MORVATH_COMPONENT(Component, Goods, Num, ShortPlate)
};

}  // namespace Game

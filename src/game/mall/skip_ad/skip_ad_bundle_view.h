// Offers the first bundle of skip-ad cards that is not bought yet.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

struct SkipAdBundleViewController : UIController {
  Handle<Text> DescText, PurchaseText;
  Handle<Button> PurchaseButton;
  Handle<RecyclingList> ItemParentTransform;
  Handle<SkeletonGraphic> CharacterTransform;
  MORVATH_COMPONENT(UIController, DescText, PurchaseText, PurchaseButton, ItemParentTransform, CharacterTransform)
};

class SkipAdBundleView : public View<SkipAdBundleViewController> {
  void OnShow() override;
};

}  // namespace Game

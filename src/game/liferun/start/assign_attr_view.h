// The last screen before a life: the starting points, one of four general souls, and the designation to wear.
#pragma once

#include "game/liferun/start/starting_points.h"
#include "game/state/widgets/item_watch_ad.h"
#include "ui/components/button_helper.h"
#include "ui/components/cell_group.h"
#include "ui/screen.h"

namespace Game {

// The widgets of one base attribute. They hold no number themselves: the points live in the view's
// StartingPoints, so a row must be redrawn after a change there.
struct AttrStepper : Component {
  Handle<Text> label, value;
  Handle<ButtonHelper> buttonMinus, buttonPlus;
  MORVATH_COMPONENT(Component, label, value, buttonMinus, buttonPlus)
};

// The cell keeps neither the soul nor the selection in a field, so a change of either needs
// another call of Show.
class SoulOffer : public Component {
 public:
  void Show(int soulId, bool isSelected);

  Handle<Button> button;
  Handle<ItemCell> Frame;
  Handle<Text> TextSelected;
  Handle<SceneObject> selection;
  MORVATH_COMPONENT(Component, button, Frame, TextSelected, selection)
};

struct AssignAttrViewController : UIController {
  std::vector<Handle<AttrStepper>> steppers;
  Handle<Text> textCurrCanUsed, textAchieve, TxtRefreshInit;
  Handle<Button> buttonRandomAssign, buttonEnter, buttonSelectAchieve, buttonWatchAdToAddInitAttr, buttonBack;
  Handle<ItemWatchAd> itemWatchAd;
  Handle<SceneObject> ObjInitAttr;
  Handle<CellGroup> SoulContent;
  MORVATH_COMPONENT(UIController, steppers, textCurrCanUsed, textAchieve, TxtRefreshInit, buttonRandomAssign,
                    buttonEnter, buttonSelectAchieve, buttonWatchAdToAddInitAttr, buttonBack, itemWatchAd, ObjInitAttr,
                    SoulContent)
};

class AssignAttrView : public View<AssignAttrViewController> {
 public:
  void RefreshAchieve();

 private:
  void OnCreate() override;
  void OnShow() override;

  // Takes a position in StartingPoints::kAttrs, from 0 to 3, not an AttrType.
  void BindStepper(size_t attr);
  void UpdateText();
  void OnButtonWatchAdToAddInitAttrClick();
  void AddInitAttr();
  void DrawSoulOffer();
  // The list comes by value, so the routine has its own copy if it goes on after the caller has
  // returned.
  Routine ShowSoulOfferOnceKept(std::vector<int> souls);
  void ShowSoulOffer();
  void OnButtonEnterClick();

  // The total starts at zero, and until Grant raises it Plus changes nothing.
  StartingPoints points_;
  std::vector<int> offeredSouls_;
  // Empty means that nothing is chosen, which an index of 0 could not say.
  std::optional<size_t> chosenOffer_;
  bool hasEntered_ = false;
};

}  // namespace Game

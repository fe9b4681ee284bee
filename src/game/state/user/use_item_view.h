// Asks before an item is spent, and offers not to ask again.
#pragma once

#include "engine/widgets/toggle.h"
#include "game/namespace.h"
#include "ui/components/item_cell.h"
#include "ui/core/view.h"

namespace Game {

// What the caller supplies for one question. The view looks up the owned count itself from the
// item id.
struct UseItemViewParam : UIViewParam {
  std::string title;
  std::string content;
  int itemId = 0;
  // Runs once the view has closed, and not on cancel. Confirm calls it without a check, so it has
  // to be set.
  Action<> onConfirm;
};

struct UseItemViewController : UIController {
  Handle<Text> titleText, contentText, ownedText;
  Handle<ItemCell> item;
  // Starts from the account's AutoSkipAd.
  Handle<Toggle> autoUseToggle;
  Handle<Button> confirmButton, cancelButton;
  MORVATH_COMPONENT(UIController, titleText, contentText, ownedText, item, autoUseToggle, confirmButton, cancelButton)
};

class UseItemView : public View<UseItemViewController, UseItemViewParam> {
  void OnCreate() override;
  void OnShow() override;
  void Confirm();
};

}  // namespace Game

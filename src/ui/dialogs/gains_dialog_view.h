// Shows what the player has just received. Unless told otherwise it also credits it, in the frame that asks for the
// dialog, and shows it only once that is on the disk.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/widgets/button.h"
#include "ui/core/view.h"
#include "ui/dialogs/item_gains_scroll_view.h"

namespace Tavix {

// The rewards may be given in `items`, in `RewardList` or in both. Random boxes among them are opened.
struct GainsDialogViewParam : UIViewParam {
  OrderedMap<int, int> items;  // count by item id
  Action<> CallBack;           // runs on the confirm button only
  bool IsAddItems = true;
  std::vector<ItemGainsData> RewardList;
  bool IsSort = true;  // best quality first
  // Set by CreditGains: the boxes are open, what they and the rest gave is in RewardList, and nothing is left to
  // credit.
  bool isCredited = false;
};

// Opens the random boxes among the rewards and credits what the param asks, now, so that whatever the caller changes in
// the same frame is saved with them. The param it gives only lists what was gained. ShowGains does this first.
GainsDialogViewParam CreditGains(GainsDialogViewParam param);

struct GainsDialogViewController : UIController {
  Handle<ItemGainsScrollView> itemGainsScrollView;
  Handle<Button> sureButton;
  MORVATH_COMPONENT(UIController, itemGainsScrollView, sureButton)
};

class GainsDialogView : public View<GainsDialogViewController, GainsDialogViewParam> {
 public:
  bool IsSingleton() const override { return false; }

 private:
  void OnCreate() override;
  void OnShow() override;
  Routine ShowOnceKept(std::vector<ItemGainsData> gains);
  void Confirm();
};

}  // namespace Tavix

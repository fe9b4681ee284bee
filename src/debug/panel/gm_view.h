// The developer panel. Nothing opens it but the view opener; it stays open, folded to one button, while the game goes
// on.
#pragma once

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "game/namespace.h"
#include "game/state/attributes/attr_ctrl.h"
#include "ui/screen.h"

namespace Game {

struct GMViewController : UIController {
  Handle<Button> buttonOpen, buttonClose, OldGMBtn, GMBtn, ClearUIDBtn;
  Handle<SceneObject> objBG, transPanel, NewPanel;
  Handle<Text> txtError, txtAttrInfo;
  std::vector<Handle<InputField>> inputs;  // one for each numbered row
  std::vector<Handle<Button>> buttons;
  Handle<InputField> input7_1;
  Handle<Dropdown> dropdown, plotDropdown, dropAttrDown;
  Handle<Button> btnPlotCheck, btnCopy, buttonStrongKey, PassMysteryBtn, BigPlotBtn;
  MORVATH_COMPONENT(UIController, buttonOpen, buttonClose, OldGMBtn, GMBtn, ClearUIDBtn, objBG, transPanel, NewPanel,
                    txtError, txtAttrInfo, inputs, buttons, input7_1, dropdown, plotDropdown, dropAttrDown,
                    btnPlotCheck, btnCopy, buttonStrongKey, PassMysteryBtn, BigPlotBtn)
};

class GMView : public View<GMViewController> {
 public:
  void ShowMenu(bool isShown);
  // Shows or hides one of the two panels, and hides the other.
  void TogglePanel(Handle<SceneObject> panel);

 private:
  void OnCreate() override;
  void OnShow() override;

  void RunRow(int row);
  void ShowCurError(std::string_view text);
  void SelectStore(int index);
  void ShowAttribute(int index);
  void CheckPlotTable();

  std::vector<const AttrCtrl*> attributes_;  // of the selected store
  Timer errorTimer_;
};

}  // namespace Game

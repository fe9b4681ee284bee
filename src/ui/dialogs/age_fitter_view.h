// The age-rating notice. Its text is in its template.
#pragma once

#include "engine/widgets/button.h"
#include "ui/core/view.h"

namespace Tavix {

struct AgeFitterViewController : UIController {
  Handle<Button> buttonClose;
  MORVATH_COMPONENT(UIController, buttonClose)
};

class AgeFitterView : public View<AgeFitterViewController> {
  void OnCreate() override { CloseOnClick(ui->buttonClose); }
};

}  // namespace Tavix

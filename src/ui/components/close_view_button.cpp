/*
 * On start, hooks the button up to close the view of the controller above it, but only if onClick
 * is still empty, so a handler set earlier wins.
 */
#include "ui/components/close_view_button.h"

#include "engine/widgets/button.h"
#include "ui/core/ui_view.h"

namespace Tavix {

void CloseViewButton::OnStart() {
  const Handle<UIController> controller = GetObject().GetComponentInParent<UIController>();
  Event<>& onClick = GetComponent<Button>()->onClick;
  if (!controller || !onClick.IsEmpty()) return;
  onClick.Set([controller] { controller->GetView()->Close(); });
}

}  // namespace Tavix

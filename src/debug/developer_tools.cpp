/*
 * Registers the developer components and the GMView panel, and places the overlay inside the UI's
 * safe area.
 */
#include "debug/developer_tools.h"

#include "debug/overlay/frame_show_component.h"
#include "debug/overlay/open_test_ui.h"
#include "debug/panel/gm_view.h"
#include "engine/templates/template.h"
#include "ui/core/ui_manager.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

Task<> OpenUnfolded() {
  const Handle<GMView> panel = (co_await OpenView<GMView>()).As<GMView>();
  panel->TogglePanel(panel->ui->transPanel);
}

}  // namespace

void RegisterDeveloperTools() {
  ComponentRegistry::Register<UIFrameShowComponent, OpenTestUI>();
  // Registers OpenUnfolded as the way to open GMView, so transPanel is toggled as soon as the view
  // is there.
  RegisterView<GMView>(Action<>(&OpenUnfolded));
}

void ShowDeveloperOverlay() {
  Template::FromAddress("DeveloperOverlay")->Instantiate(UIManager::Instance()->SafeAreaRT());
}

}  // namespace Game

/*
 * Cuts the typed text after its last '.' or ':', so "Game::GMView" looks up "GMView"; an
 * unregistered name opens nothing.
 */
#include "debug/overlay/open_test_ui.h"

#include "ui/core/view_registry.h"

namespace Game {

void OpenTestUI::OpenTestCilck() const {
  const std::string_view typed = uiViewName->GetText();
  const size_t scope = typed.find_last_of(".:");
  const UIViewInfo* view = ViewRegistry::Find(scope == std::string_view::npos ? typed : typed.substr(scope + 1));
  if (view) OpenView(view->type);
}

}  // namespace Game

/*
 * Passes requests for views on to the UIManager. Without a manager the answers are those of a game
 * with no view open: false, null, an empty list, or a default task.
 */
#include "ui/core/views.h"

#include "ui/core/ui_manager.h"

namespace Tavix {

// The manager is gone once the application quits, and quit hooks may still ask.

Task<Handle<UIView>> OpenView(TypeId type, std::any param, std::optional<ParentViewInfo> parent) {
  const auto manager = UIManager::Instance();
  return manager ? manager->OpenView(type, std::move(param), parent) : Task<Handle<UIView>>();
}

bool CloseView(TypeId type) {
  const auto manager = UIManager::Instance();
  return manager && manager->CloseView(type);
}

std::vector<Handle<UIView>> GetViews(TypeId type) {
  const auto manager = UIManager::Instance();
  return manager ? manager->GetViews(type) : std::vector<Handle<UIView>>();
}

// Looks at the oldest open view of the type. If the type allows several at once the result is
// null, even when just one is open.
Handle<UIView> GetSingletonView(TypeId type) {
  const auto views = GetViews(type);
  return !views.empty() && views.front()->IsSingleton() ? views.front() : nullptr;
}

bool IsViewOpening(TypeId type) {
  const auto manager = UIManager::Instance();
  return manager && manager->IsOpening(type);
}

Handle<UIView> GetTopView() {
  const auto manager = UIManager::Instance();
  return manager ? manager->GetTopView() : nullptr;
}

}  // namespace Tavix

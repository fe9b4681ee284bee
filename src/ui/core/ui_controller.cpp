#include "ui/core/ui_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/runtime.h"
#include "ui/core/ui_manager.h"

namespace Tavix {

void UIController::OnCreated() {
  canvas = GetObject().GetOrAddComponent<Canvas>();
  canvasGroup = GetObject().GetOrAddComponent<CanvasGroup>();
}

void UIController::OnDestroyed() {
  // A view cannot outlive its object, as when a closed page goes down with its host.
  if (!view_) return;
  const bool isGameEnding = !Application::IsRunning() || UIManager::IsApplicationQuit();
  isGameEnding ? DestroyImmediate(view_) : view_->ImmediateDestroy();
}

}  // namespace Tavix

/*
 * Passes a sorting layer and order to the canvas on its object, adding a canvas if there is none;
 * the setters skip this when their value stays the same.
 */
#include "ui/components/ui_order.h"

#include "engine/canvas/canvas.h"
#include "ui/core/ui_layer.h"

namespace Tavix {

void UIOrder::SetSortingLayerName(std::string name) {
  // `name` is copied, not moved, because it is compared with the old value afterwards.
  if (std::exchange(sortingLayerName_, name) != name) Refresh();
}

void UIOrder::SetSortingOrder(int order) {
  if (std::exchange(sortingOrder_, order) != order) Refresh();
}

// Everything that draws, skeletons included, sorts with its canvas.
void UIOrder::Refresh() {
  // A name that matches no layer falls back to UIDefault.
  const UILayer layer = ParseEnum<UILayer>(sortingLayerName_).value_or(UILayer::UIDefault);
  GetObject().GetOrAddComponent<Canvas>()->SetSorting(static_cast<int>(layer), sortingOrder_);
}

}  // namespace Tavix

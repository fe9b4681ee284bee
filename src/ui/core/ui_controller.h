// The component on the root of a view's template: how the view is displayed and, in a derived class, its widgets.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/namespace.h"
#include "ui/core/ui_layer.h"

namespace Engine {
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Tavix {

class UIView;

// Every kind but None swallows the taps meant for what lies below. Custom masks also darken it.
enum class UIMask { None, Transparency, TransparencyInteractable, Custom, CustomInteractable };
MORVATH_ENUM(UIMask, None, Transparency, TransparencyInteractable, Custom, CustomInteractable)

enum class CurrencyType { Silver, Gold, Strength, Gem };
MORVATH_ENUM(CurrencyType, Silver, Gold, Strength, Gem)

class UIController : public Component {
 public:
  // Null in a tree that no view has taken.
  Handle<UIView> GetView() const { return view_; }

  Handle<Canvas> canvas;
  Handle<CanvasGroup> canvasGroup;

  UILayer sortingLayer = UILayer::UIDefault;
  UIMask mask = UIMask::None;
  bool alwaysShow = false;  // stays visible below a view that hides the others
  bool hideOtherViewWhenThisOnTop = false;
  bool cacheWhenClosed = false;
  float destroyDelay = 0;  // real seconds for which a closed view waits to be reused
  bool useOpenAnimation = false;
  bool useCloseAnimation = false;  // needs useOpenAnimation, which is what restores a reused view's scale
  bool ignoreThisView = false;     // left out of the stack: never on top, never hidden
  bool onlyOneSubviewDisplayed = false;
  // The manager shows no bar; a screen that wants one has it in its template.
  bool showCurrencyBar = false;
  std::vector<CurrencyType> currencyTypes;

  MORVATH_COMPONENT(Component, sortingLayer, mask, alwaysShow, hideOtherViewWhenThisOnTop, cacheWhenClosed,
                    destroyDelay, useOpenAnimation, useCloseAnimation, ignoreThisView, onlyOneSubviewDisplayed,
                    showCurrencyBar, currencyTypes)

 private:
  friend class UIView;

  void OnCreated() override;
  void OnDestroyed() override;

  Handle<UIView> view_;
};

}  // namespace Tavix

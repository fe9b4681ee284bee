// A panel inside a view that has behaviour of its own but takes no part in the view stack.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class UISubController : public Component {};

class UISubView {
 public:
  // A constructor cannot call the derived Init, so panels are made here.
  template <std::derived_from<UISubView> Panel>
  static std::unique_ptr<Panel> Create(Handle<UISubController> controller) {
    auto panel = std::make_unique<Panel>();
    UISubView& base = *panel;
    base.controller_ = controller;
    base.Init();
    return panel;
  }

  virtual ~UISubView() = default;
  virtual void Init() {}
  virtual void Dispose() {}

  Handle<UISubController> Controller() const { return controller_; }

 private:
  Handle<UISubController> controller_;
};

}  // namespace Tavix

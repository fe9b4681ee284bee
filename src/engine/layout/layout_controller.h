// The base of components that set sizes or positions during the layout pass. To give an object a size of your own
// making, derive from it and override FitSelf.
#pragma once

#include "engine/layout/axis.h"
#include "engine/scene/component.h"

namespace Engine {

class LayoutController : public Component {
 public:
  // Sets the own rectangle's size, and answers whether it does so on this axis. Runs before the parent places it.
  virtual bool FitSelf(Axis /*axis*/) { return false; }
  // Runs once the own size on this axis is settled.
  virtual void ArrangeChildren(Axis /*axis*/) {}

  // Call it after changing a field of a live controller.
  void SetDirty() { MarkLayoutDirty(GetObject()); }

 protected:
  void OnEnabled() override { SetDirty(); }
  void OnDisabled() override { SetDirty(); }
};

}  // namespace Engine

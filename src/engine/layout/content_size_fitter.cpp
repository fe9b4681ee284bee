/*
 * Sets an object's size from Layout::Measure, separately for each axis, and leaves an
 * unconstrained axis alone.
 */
#include "engine/layout/content_size_fitter.h"

#include "engine/layout/layout.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (std::exchange(horizontal_, mode) != mode) SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (std::exchange(vertical_, mode) != mode) SetDirty();
}

bool ContentSizeFitter::FitSelf(Axis axis) {
  const FitMode mode = axis == Axis::Horizontal ? horizontal_ : vertical_;
  if (mode == FitMode::Unconstrained) return false;
  const LayoutSizes sizes = Layout::Measure(GetObject(), axis);
  // With no source to measure, min is 0 and preferred -1, so the object shrinks to 0.
  SetSizeAlong(Transform(), axis, mode == FitMode::MinSize ? sizes.min : std::max(sizes.min, sizes.preferred));
  return true;
}

}  // namespace Engine

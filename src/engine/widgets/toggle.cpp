/*
 * A tap or a setter call changes the toggle's state here, refreshes its mark and, when it goes on,
 * switches off the other toggles of its group before its own listeners hear of it.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/toggle_group.h"

namespace Engine {
namespace {

Handle<ToggleGroup> GroupOf(const Toggle& toggle) {
  return toggle.GetObject().GetComponentInParent<ToggleGroup>();
}

}  // namespace

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  const Handle<ToggleGroup> group = GroupOf(*this);
  if (IsInteractable() && (!isOn_ || !group || group->allowSwitchOff)) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  // The new state is stored first, so a listener that sets the same value again returns here.
  if (std::exchange(isOn_, on) == on) return;
  ShowMark();
  if (const Handle<ToggleGroup> group = GroupOf(*this); group && on) {
    for (const Handle<Toggle>& other : group->GetObject().GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
      if (other && other.Get() != this && GroupOf(*other) == group) other->Set(false, notify);
    }
  }
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowMark() const {
  if (mark_) mark_->SetActive(isOn_);
}

}  // namespace Engine

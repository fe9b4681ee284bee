/*
 * The keyboard focus decides whether the panel is shown. Open takes the focus and fills the list,
 * Close only gives the focus up, and the panel is hidden when its loss is reported.
 */
#include "engine/widgets/dropdown.h"

#include "engine/canvas/canvas.h"
#include "engine/core/global.h"
#include "engine/input/event_system.h"
#include "engine/widgets/button.h"

namespace Engine {
namespace {

constexpr int kAboveEverything = 30000;

}  // namespace

void Dropdown::OnCreated() {
  Panel()->SetActive(false);
  SetValueWithoutNotify(value_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  SetValueWithoutNotify(0);
  Close();
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The size is cast before the subtraction, so no options gives -1, which the outer max turns
  // into 0. With 3 options, index 7 becomes 2.
  value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  caption_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) IsOpen() ? Close() : Open();
}

void Dropdown::OnKey(Key key) {
  if (key == Key::Escape) Close();
}

Handle<SceneObject> Dropdown::Panel() const {
  // The climb stops only at a direct child of this object, so list_ must lie somewhere below it.
  Handle<SceneObject> panel = &list_->GetObject();
  while (panel->Parent().Get() != &GetObject()) panel = panel->Parent();
  return panel;
}

void Dropdown::Open() {
  Global<EventSystem>().SetKeyboardFocus(this);
  Panel()->GetOrAddComponent<Canvas>()->SetSorting(kAboveEverything, 0);
  Panel()->SetActive(true);
  list_->SetItems<Button>(options_, [this](Button& row, const std::string& option, int index) {
    row.GetObject().GetComponentInChildren<Text>()->SetText(option);
    row.onClick.Set([this, index] {
      // Closing comes first, so a handler of onValueChanged runs after the focus has been given
      // up.
      Close();
      SetValue(index);
    });
  });
  list_->ScrollTo(value_);
}

void Dropdown::Close() {
  if (IsOpen()) Global<EventSystem>().SetKeyboardFocus(nullptr);
}

}  // namespace Engine

/*
 * Edits from typing, keys and SetText all go through Replace, which filters the new text, stores
 * the value, moves the caret and raises onValueChanged if the value differs. The caret counts
 * characters while value_ holds UTF-8 bytes, so positions are converted wherever the two meet.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/global.h"
#include "engine/core/utf8.h"
#include "engine/input/event_system.h"

namespace Engine {
namespace {

constexpr std::string_view kCaret = "|";

}  // namespace

void InputField::OnCreated() {
  text_->SetRichText(false);
  text_->SetWrap(false);
  Show();
}

void InputField::SetText(std::string_view text) {
  Replace(0, Utf8::Length(value_), text);
}

bool InputField::IsFocused() const {
  return Global<EventSystem>().KeyboardFocus().Get() == this;
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  Global<EventSystem>().SetKeyboardFocus(this);
  MoveCaret(Utf8::Length(value_));
}

void InputField::OnTextInput(std::string_view text) {
  Replace(caret_, 0, text);
}

void InputField::OnKey(Key key) {
  switch (key) {
    case Key::Backspace:
      if (caret_ > 0) Replace(caret_ - 1, 1, {});
      return;
    case Key::Delete:
      return Replace(caret_, 1, {});
    case Key::Left:
      // The caret is unsigned, so it is raised to at least 1 before the subtraction; at 0 it stays
      // at 0.
      return MoveCaret(std::max<size_t>(caret_, 1) - 1);
    case Key::Right:
      return MoveCaret(caret_ + 1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(Utf8::Length(value_));
    case Key::Enter:
    case Key::Escape:
      return Global<EventSystem>().SetKeyboardFocus(nullptr);
    default:
      return;
  }
}

void InputField::OnKeyboardFocusLost() {
  Show();
  onEndEdit.Invoke(value_);
}

void InputField::Replace(size_t start, size_t count, std::string_view inserted) {
  // `start` must not lie past the end, or erase throws; MoveCaret keeps caret_ within that bound.
  // A count that runs past the end is cut short, so Delete at the end removes nothing.
  std::u32string characters = Utf8::Decode(value_).erase(start, count);
  std::u32string added = Utf8::Decode(inserted);
  std::erase_if(added, [](char32_t character) { return character < U' '; });
  // Only what fits is kept: with a limit of 64 and 60 characters left, a paste of 10 keeps its
  // first 4. The inner min stops the subtraction from wrapping when the value is already over the
  // limit.
  added.resize(std::min(added.size(), characterLimit_ - std::min(characterLimit_, characters.size())));

  const std::string before = std::exchange(value_, Utf8::Encode(characters.insert(start, added)));
  // Follows the store, because MoveCaret clamps against the new value_.
  MoveCaret(start + added.size());
  if (value_ != before) onValueChanged.Invoke(value_);
}

void InputField::MoveCaret(size_t caret) {
  caret_ = std::min(caret, Utf8::Length(value_));
  Show();
}

void InputField::Show() const {
  std::string shown = value_;
  // The size of the text before the caret is its byte offset: after one "é" the caret is 1 but the
  // offset is 2.
  if (IsFocused()) shown.insert(Utf8::Substring(value_, 0, caret_).size(), kCaret);
  text_->SetText(shown);
  if (placeholder_) placeholder_->SetActive(shown.empty());
}

}  // namespace Engine

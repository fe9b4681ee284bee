// One line of text that the player types after tapping it. What is typed is shown as it is, never read as tags.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace Engine {

class InputField : public Control, public KeyboardHandler {
 public:
  const std::string& GetText() const { return value_; }
  void SetText(std::string_view text);
  bool IsFocused() const;

  void OnPointerClick(const PointerEvent& event) override;
  void OnTextInput(std::string_view text) override;
  void OnKey(Key key) override;
  void OnKeyboardFocusLost() override;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  MORVATH_COMPONENT(Control, value_, characterLimit_, text_, placeholder_)

 private:
  void OnCreated() override;

  // Puts `inserted` in the place of `count` characters, and the caret after it.
  void Replace(size_t start, size_t count, std::string_view inserted);
  void MoveCaret(size_t caret);
  void Show() const;

  std::string value_;
  size_t characterLimit_ = 64;
  Handle<Text> text_;
  OptionalHandle<SceneObject> placeholder_;  // shown while it is empty and not being edited
  size_t caret_ = 0;                         // in characters
};

}  // namespace Engine

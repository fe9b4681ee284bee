// Shows one of its options; a tap opens a list of them all. The list's cell needs a Button and a Text.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/widgets/control.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/text.h"

namespace Engine {

// It holds the keyboard focus while open, which is how it learns of a press elsewhere.
class Dropdown : public Control, public KeyboardHandler {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  // Selects the first, without notice.
  void SetOptions(std::vector<std::string> options);

  int Value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return Panel()->IsActiveSelf(); }

  void OnPointerClick(const PointerEvent& event) override;
  void OnTextInput(std::string_view /*text*/) override {}
  void OnKey(Key key) override;
  void OnKeyboardFocusLost() override { Panel()->SetActive(false); }

  Event<int> onValueChanged;

  MORVATH_COMPONENT(Control, options_, value_, caption_, list_)

 private:
  void OnCreated() override;

  // The own child that is or holds the list.
  Handle<SceneObject> Panel() const;
  void Open();
  void Close();

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Text> caption_;
  Handle<RecyclingList> list_;
};

}  // namespace Engine

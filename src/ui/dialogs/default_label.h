// A button's label that remembers the template's text, so that a reused dialog never shows an earlier caller's.
#pragma once

#include <string>

#include "engine/widgets/text.h"
#include "framework/extension/string_extension.h"

namespace Tavix {

class DefaultLabel {
 public:
  DefaultLabel() = default;
  explicit DefaultLabel(Handle<Text> label) : label_(label), default_(label->GetText()) {}

  void Show(const std::string& text) const {
    label_->SetText(StringExtension::IsNullOrEmptyOrWhiteSpace(text) ? default_ : text);
  }

 private:
  Handle<Text> label_;
  std::string default_;
};

}  // namespace Tavix

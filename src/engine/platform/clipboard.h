// The desktop's clipboard. A run without a window has one of its own.
#pragma once

#include <string>

namespace Engine::Clipboard {

std::string GetText();
void SetText(const std::string& text);

}  // namespace Engine::Clipboard

// Reveals the text of its object one character at a time. typing_script.h describes the speed tags.
#pragma once

#include "engine/widgets/text.h"
#include "framework/namespace.h"
#include "ui/components/typing_script.h"

namespace Tavix {

class Typewriter : public Component {
 public:
  // `speed` is the pause after each character. One above 0 also holds for later calls that give none.
  void SetText(std::string content, float speed = 0, Action<> onComplete = {});
  // Shows everything and runs the action, even when typing had completed.
  void SkipTyping();
  bool IsSkippable() const { return isTyping_; }

  bool ignoreTimeScale = true;
  MORVATH_COMPONENT(Component, ignoreTimeScale, defaultSpeed_)

 private:
  Routine Type(TypingScript script);

  float defaultSpeed_ = TypingScript::kFallbackPause;
  std::string finalContent_;
  Action<> onComplete_;
  bool isTyping_ = false;
};

// The same on a text, which gets a Typewriter if it has none.
namespace TypewriterExtension {

void SetTypingText(Handle<Text> text, std::string content, float speed = 0, Action<> onComplete = {});
bool IsSkippable(Handle<Text> text);
void SkipTyping(Handle<Text> text);

}  // namespace TypewriterExtension

}  // namespace Tavix

/*
 * Types a text out by replacing the shown text at each step. SetText stores the finished text and
 * starts Type as a coroutine, which shows each state that the TypingScript gives and pauses after
 * it. When the script runs out, Type ends through SkipTyping, so typed and skipped texts finish
 * alike: the full text is shown, then the completion action runs.
 */
#include "ui/components/typewriter.h"

#include "engine/core/rest.h"
#include "engine/core/wait.h"

namespace Tavix {

namespace {

Typewriter& TypewriterOf(Handle<Text> text) {
  return *text->GetObject().GetOrAddComponent<Typewriter>();
}

}  // namespace

void Typewriter::SetText(std::string content, float speed, Action<> onComplete) {
  if (speed > 0) defaultSpeed_ = speed;
  // Replaces the action of a text that is still being typed, which then never runs.
  onComplete_ = std::move(onComplete);
  // Must come before `content` is moved into the script below.
  finalContent_ = TypingScript::RemoveSpeedTag(content);
  isTyping_ = true;
  // What is typed stays on the line it was typed on.
  GetComponent<Text>()->SetAvoidsLoneLastCharacter(false);
  // The coroutine of an earlier text would otherwise go on writing over this one.
  StopAllCoroutines();
  StartCoroutine(Type(TypingScript(std::move(content), defaultSpeed_)));
}

void Typewriter::SkipTyping() {
  StopAllCoroutines();
  isTyping_ = false;
  GetComponent<Text>()->SetText(finalContent_);
  onComplete_();
}

Routine Typewriter::Type(TypingScript script) {
  while (const auto step = script.Next()) {
    GetComponent<Text>()->SetText(step->text);
    // Typing keeps the full rate, from its first character on.
    Rest::NoteActivity();
    co_await WaitForSeconds(step->pause, ignoreTimeScale ? Clock::Real : Clock::Game);
  }
  SkipTyping();
}

void TypewriterExtension::SetTypingText(Handle<Text> text, std::string content, float speed, Action<> onComplete) {
  TypewriterOf(text).SetText(std::move(content), speed, std::move(onComplete));
}

bool TypewriterExtension::IsSkippable(Handle<Text> text) {
  return TypewriterOf(text).IsSkippable();
}

void TypewriterExtension::SkipTyping(Handle<Text> text) {
  TypewriterOf(text).SkipTyping();
}

}  // namespace Tavix

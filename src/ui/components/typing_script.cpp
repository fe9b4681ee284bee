/*
 * Walks through a rich text and builds what is to be shown so far. Next lets TakeBrackets and
 * TakeTag consume markup until a plain character comes, then returns a step. `typed_` gathers the
 * shown text and `position_` marks how far the source is read. Keep advances both, while a speed
 * tag advances only the position. For "<b>Hi</b>" the steps are "<b>H</b>" and "<b>Hi</b>".
 */
#include "ui/components/typing_script.h"

#include "engine/core/color.h"
#include "engine/core/utf8.h"
#include "engine/format/parse.h"
#include "framework/namespace.h"

namespace Tavix {

namespace {

constexpr std::string_view kSpeedTag = "[speed=";
constexpr std::string_view kClosingTags[] = {"</b>", "</i>", "</size>", "</color>"};

// From the start through the first `last`, or to the end.
std::string_view Through(std::string_view text, char last) {
  const size_t found = text.find(last);
  return found == std::string_view::npos ? text : text.substr(0, found + 1);
}

// What stands between the "=" and the tag's end.
std::string_view ValueOf(std::string_view tag, char last) {
  tag.remove_prefix(tag.find('=') + 1);
  return tag.substr(0, tag.find(last));
}

// Empty for anything but an opening tag.
std::string_view ClosingTagOf(std::string_view tag) {
  // A tag cut off by the end of the text does not count as one, so its "<" is typed as a plain
  // character.
  if (!tag.ends_with('>')) return {};
  if (tag == "<b>") return "</b>";
  if (tag == "<i>") return "</i>";
  if (tag.starts_with("<color=") && Color::Parse(ValueOf(tag, '>'))) return "</color>";
  if (tag.starts_with("<size=") && TryParse<float>(ValueOf(tag, '>'))) return "</size>";
  return {};
}

}  // namespace

std::string TypingScript::RemoveSpeedTag(std::string_view content) {
  std::string result;
  for (size_t tag = 0; (tag = content.find(kSpeedTag)) != std::string_view::npos;) {
    result += content.substr(0, tag);
    // Without a closing bracket, the rest of the text goes with the tag.
    content.remove_prefix(tag + Through(content.substr(tag), ']').size());
  }
  return result.append(content);
}

std::optional<TypingScript::Step> TypingScript::Next() {
  while (position_ < content_.size()) {
    const std::string_view rest = std::string_view(content_).substr(position_);
    if (TakeBrackets(rest) || TakeTag(rest)) continue;

    // Takes a whole character, not a byte, so that a step does not end inside a UTF-8 sequence.
    Keep(Utf8::Substring(rest, 0, 1));
    Step step{typed_, pause_};
    // Innermost first, and only on the step's copy, as later characters still belong inside the
    // open tags.
    for (auto tag = closingTags_.rbegin(); tag != closingTags_.rend(); ++tag) step.text += *tag;
    return step;
  }
  // Markup after the last character is read without giving a step of its own.
  return std::nullopt;
}

bool TypingScript::TakeBrackets(std::string_view rest) {
  if (!rest.starts_with('[')) return false;
  const std::string_view piece = Through(rest, ']');
  if (piece.starts_with(kSpeedTag)) {
    // A value that does not parse gives the fallback, not the pause that the script began with.
    pause_ = TryParse<float>(ValueOf(piece, ']')).value_or(kFallbackPause);
    position_ += piece.size();
  } else {
    Keep(piece);
  }
  return true;
}

bool TypingScript::TakeTag(std::string_view rest) {
  if (!rest.starts_with('<')) return false;
  const std::string_view tag = Through(rest, '>');
  if (const std::string_view closing = ClosingTagOf(tag); !closing.empty()) {
    closingTags_.emplace_back(closing);
  } else if (std::ranges::count(kClosingTags, tag)) {
    const auto open = std::find(closingTags_.rbegin(), closingTags_.rend(), tag);
    // base() points one past the element found, hence the step back. Only the innermost match
    // goes, so a tag closed out of order leaves the others open.
    if (open != closingTags_.rend()) closingTags_.erase(std::prev(open.base()));
  } else {
    // Unknown tags are typed out character by character, like plain text.
    return false;
  }
  Keep(tag);
  return true;
}

void TypingScript::Keep(std::string_view piece) {
  typed_ += piece;
  position_ += piece.size();
}

}  // namespace Tavix

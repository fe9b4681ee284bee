/*
 * Walks once over the text of a JSON object or list and hands each piece to a callback as a view
 * into that text. Split reads the brackets and commas, and its callback must take one piece per
 * call: for an object the key and then the value. They all move one shared position, so the calls
 * must follow the order of the text.
 */
#include "storage/json/json_members.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "storage/json/json_value.h"

namespace Tavix::Json {
namespace {

using Library = nlohmann::ordered_json;

// Finds where each member or element begins and ends. Texts are skipped whole and brackets counted, so how deep a value
// goes costs nothing but its bytes.
class Splitter {
 public:
  Splitter(std::string_view text, std::string_view what) : text_(text), what_(what) {}

  template <class OnPiece>
  void Split(char open, char close, OnPiece onPiece) {
    kind_ = open == '[' ? "list" : "object";
    Expect(open);
    if (SkipSpace() == close) {
      ++at_;
    } else {
      while (true) {
        onPiece();
        if (SkipSpace() == close) {
          ++at_;
          break;
        }
        Expect(',');
      }
    }
    if (SkipSpace() != '\0') Fail("text after its end");
  }

  std::string Key() {
    const std::string_view key = Piece(&Splitter::SkipString);
    Expect(':');
    // SkipString only looks for the closing quote, so a bad escape is found here and becomes a
    // JsonError before parse could throw an exception of its own.
    if (!Library::accept(key)) Fail("a key that is no JSON text");
    return Library::parse(key).get<std::string>();
  }

  std::string_view Value() { return Piece(&Splitter::SkipValue); }

  char SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
    // The end reads as '\0', which is no bracket, quote or comma, so a text cut short fails in
    // Expect.
    return at_ < text_.size() ? text_[at_] : '\0';
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{} is no JSON {}: {} at byte {}", what_, kind_, problem, at_));
  }

  void Expect(char wanted) {
    if (SkipSpace() != wanted) Fail(fmt::format("'{}' expected", wanted));
    ++at_;
  }

  std::string_view Piece(void (Splitter::*skip)()) {
    SkipSpace();
    const std::size_t begin = at_;
    (this->*skip)();
    return text_.substr(begin, at_ - begin);
  }

  void SkipString() {
    if (SkipSpace() != '"') Fail("a key expected");
    for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
      // Passes the escaped character unseen, so \" does not end the text. After a lone backslash
      // at the very end, at_ stands one past the size, hence the >= below.
      if (text_[at_] == '\\') ++at_;
    }
    if (at_ >= text_.size()) Fail("a text that never ends");
    ++at_;
  }

  // To the end of one value: a text, a list or an object with all it holds, or a plain word such as a number.
  void SkipValue() {
    std::size_t depth = 0;
    do {
      if (at_ >= text_.size()) Fail("a value that never ends");
      const char c = text_[at_];
      if (c == '"') {
        SkipString();
        // Goes to the loop's condition: at depth 0 the text was the whole value, deeper down the
        // walk goes on.
        continue;
      }
      if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        // A bracket closes where a value should begin, as after the comma in [1,].
        if (depth == 0) Fail("a value expected");
        --depth;
      } else if (depth == 0) {
        while (at_ < text_.size() && std::string_view(",}] \n\r\t").find(text_[at_]) == std::string_view::npos) ++at_;
        // Stops on the comma, bracket or space after the word, which Split still has to read.
        return;
      }
      ++at_;
    } while (depth > 0);
  }

  std::string_view text_;
  std::string_view what_;
  std::string_view kind_;
  std::size_t at_ = 0;
};

}  // namespace

void ForEachMember(std::string_view text, const std::function<void(std::string key, std::string_view value)>& onMember,
                   std::string_view what) {
  Splitter splitter(text, what);
  splitter.Split('{', '}', [&] {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated.
    std::string key = splitter.Key();
    onMember(std::move(key), splitter.Value());
  });
}

void ForEachElement(std::string_view text, const std::function<void(std::string_view element)>& onElement) {
  Splitter splitter(text, "the JSON");
  splitter.Split('[', ']', [&] { onElement(splitter.Value()); });
}

bool IsJson(std::string_view text) {
  return Library::accept(text);
}

bool BeginsWith(std::string_view text, char bracket) {
  return Splitter(text, {}).SkipSpace() == bracket;
}

}  // namespace Tavix::Json

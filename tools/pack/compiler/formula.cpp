/*
 * Evaluates while it parses: each level of binding calls the next tighter one for its operands and
 * works out the result at once, with no tree in between. All methods share rest_, the text still
 * unread, and each takes what it recognises off its front, so the order of calls is the order of
 * the text. text_ stays whole for the error messages. A value stays a number, a text or a pointer
 * to a node until an operator asks for a number or a container.
 */
#include "pack/compiler/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/format/text.h"
#include "pack/compiler/content_error.h"

namespace cfg::pack {

// Anything left over is a mistake: "1 2" reads as 1, and the 2 then fails here.
Value Formula::Evaluate() {
  Value value = Or();
  SkipBlanks();
  if (!rest_.empty()) Fail();
  return value;
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters, so names may be written in Chinese.
// The cast matters, as std::isalnum is undefined for negative values other than EOF.
bool Formula::IsNameCharacter(char character) {
  const auto byte = static_cast<unsigned char>(character);
  return byte >= 0x80 || std::isalnum(byte) || character == '_';
}

// The right side stands first in the || because it has to be read even when the left one is true;
// the other way round, the short circuit would leave it in rest_. Without an "or" the value passes
// through unchanged, so a text or a node survives.
Value Formula::Or() {
  Value left = And();
  while (TakeWord("or")) left = static_cast<double>(Number(And()) != 0 || Number(left) != 0);
  return left;
}

// As in Or, the right side is read first. Both sides are therefore worked out: "0 and 1 / 0" still
// throws, and only the function `if` can skip a formula.
Value Formula::And() {
  Value left = Comparison();
  while (TakeWord("and")) left = static_cast<double>(Number(Comparison()) != 0 && Number(left) != 0);
  return left;
}

// "not" takes a whole comparison, so "not a == b" means not (a == b). Comparisons do not chain: "1
// < 2 < 3" stops before the second "<" and fails as left-over text.
Value Formula::Comparison() {
  if (TakeWord("not")) return static_cast<double>(Number(Comparison()) == 0);
  Value left = Sum();
  // One text is enough to compare both sides as texts; otherwise both must be numbers.
  const auto equals = [&](const Value& right) {
    const bool texts = std::holds_alternative<std::string>(left) || std::holds_alternative<std::string>(right);
    return texts ? evaluator_.ToText(left) == evaluator_.ToText(right) : Number(left) == Number(right);
  };
  if (Take("==")) return static_cast<double>(equals(Sum()));
  if (Take("!=")) return static_cast<double>(!equals(Sum()));
  // The two-character symbols are tried before "<" and ">", since Take would match "<" in "<=" and
  // leave the "=" behind.
  if (Take("<=")) return static_cast<double>(Number(left) <= Number(Sum()));
  if (Take(">=")) return static_cast<double>(Number(left) >= Number(Sum()));
  if (Take("<")) return static_cast<double>(Number(left) < Number(Sum()));
  if (Take(">")) return static_cast<double>(Number(left) > Number(Sum()));
  return left;
}

Value Formula::Sum() {
  for (Value left = Product();;) {
    if (Take("+")) {
      left = Number(left) + Number(Product());
    } else if (Take("-")) {
      left = Number(left) - Number(Product());
    } else {
      return left;
    }
  }
}

Value Formula::Product() {
  // Shared by / and %, which would otherwise yield infinity or NaN for a zero. The remainder keeps
  // the sign of the left side: -7 % 3 is -1.
  const auto divisor = [&] {
    const double number = Number(Unary());
    if (number == 0) throw ContentError("\"{}\" divides by zero", text_);
    return number;
  };
  for (Value left = Unary();;) {
    if (Take("*")) {
      left = Number(left) * Number(Unary());
    } else if (Take("/")) {
      left = Number(left) / divisor();
    } else if (Take("%")) {
      left = std::fmod(Number(left), divisor());
    } else {
      return left;
    }
  }
}

// The sign binds looser than ^, so -2^2 is -4. The exponent is read by Unary again, which allows
// 2^-1 and groups from the right: 2^3^2 is 2^9 = 512.
Value Formula::Unary() {
  if (Take("-")) return -Number(Unary());
  if (Take("+")) return Number(Unary());
  Value base = Postfix();
  return Take("^") ? std::pow(Number(base), Number(Unary())) : base;
}

Value Formula::Postfix() {
  for (Value value = Primary();;) {
    if (Take("[")) {
      const auto& elements = Container(value).children;
      // Elements count from 0, and the index is rounded, so [1.6] picks element 2. A mapping can
      // be indexed too, by the position of its entries.
      const int index = ToInt(Number(Or()));
      if (!Take("]")) Fail();
      if (index < 0 || index >= std::ssize(elements))
        throw ContentError("in \"{}\", there is no element {}", text_, index);
      value = &elements[index];
    } else if (Take(".")) {
      const std::string_view key = TakeName();
      const DataNode* entry = Container(value).Find(key);
      if (!entry) throw ContentError("in \"{}\", there is no key {}", text_, key);
      value = entry;
    } else {
      return value;
    }
  }
}

Value Formula::Primary() {
  if (Take("(")) {
    Value value = Or();
    if (!Take(")")) Fail();
    return value;
  }
  // Digits count as name characters, so they must be sent to Literal first; a name here never
  // starts with one. Quotes, a leading dot and the end of the text go there too, and Literal fails
  // on what it cannot read.
  if (rest_.empty() || Engine::IsAsciiDigit(rest_.front()) || !IsNameCharacter(rest_.front())) return Literal();
  const std::string_view name = TakeName();
  return Take("(") ? Call(name) : Named(name);
}

Value Formula::Literal() {
  if (Take("'")) {
    const std::size_t end = rest_.find('\'');
    if (end == rest_.npos) Fail();
    std::string text(rest_.substr(0, end));
    rest_.remove_prefix(end + 1);
    return text;
  }
  // from_chars skips no blanks itself; the Take above has done so, even though it found no quote.
  double number = 0;
  const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), number);
  if (error != std::errc()) Fail();
  rest_.remove_prefix(end - rest_.begin());
  return number;
}

// A variable hides a label of the same name. Its dot is left for Postfix, which looks up a key,
// while for a label the dot and the second part belong to the name.
Value Formula::Named(std::string_view name) {
  if (auto variable = evaluator_.GetScope().FindVariable(name)) return std::move(*variable);
  std::string full_name(name);
  if (Take(".")) full_name.append(".").append(TakeName());
  return static_cast<double>(evaluator_.LabelId(full_name));
}

// Starts behind the opening parenthesis and cuts only at depth 0: "a, max(b, c), 2)" gives "a",
// "max(b, c)" and "2". Empty parentheses give one empty argument, not none.
std::vector<std::string_view> Formula::Arguments() {
  std::vector<std::string_view> arguments;
  int depth = 0;
  for (std::size_t at = 0, start = 0; at < rest_.size(); ++at) {
    const char character = rest_[at];
    if (depth == 0 && (character == ',' || character == ')')) {
      arguments.push_back(Engine::Trim(rest_.substr(start, at - start)));
      start = at + 1;
    }
    if (character == '(') ++depth;
    if (character == ')' && depth-- == 0) {
      rest_.remove_prefix(at + 1);
      return arguments;
    }
  }
  Fail();
}

// A number or text held directly is no container. A node is first followed to what it stands for,
// so a name for a list works like the list.
const DataNode& Formula::Container(const Value& value) const {
  const auto* node = std::get_if<const DataNode*>(&value);
  const DataNode* container = node ? &evaluator_.Resolve(**node) : nullptr;
  if (!container || container->IsScalar()) throw ContentError("in \"{}\", a list or mapping is needed", text_);
  return *container;
}

bool Formula::Take(std::string_view symbol) {
  SkipBlanks();
  if (!rest_.starts_with(symbol)) return false;
  rest_.remove_prefix(symbol.size());
  return true;
}

// The word must end where a name would, so "order" is not read as "or" and "der". A word with
// nothing behind it is not taken.
bool Formula::TakeWord(std::string_view word) {
  SkipBlanks();
  return rest_.size() > word.size() && !IsNameCharacter(rest_[word.size()]) && Take(word);
}

// Skips no blanks, so a key must follow its dot directly: "a. b" fails.
std::string_view Formula::TakeName() {
  const std::string_view name(rest_.begin(), std::ranges::find_if_not(rest_, IsNameCharacter));
  if (name.empty()) Fail();
  rest_.remove_prefix(name.size());
  return name;
}

void Formula::SkipBlanks() {
  while (rest_.starts_with(' ') || rest_.starts_with('\n')) rest_.remove_prefix(1);
}

void Formula::Fail() const {
  throw ContentError("\"{}\" is no number or formula", text_);
}

}  // namespace cfg::pack

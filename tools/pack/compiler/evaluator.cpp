/*
 * Turns the text of a source field into a number, a text, a range, a label or another node. Text
 * fills the $(…) holes, and what remains to be calculated goes to Formula, together with this
 * evaluator. Following a name to its definition goes through Deeper, whose depth limit turns
 * circular definitions into an error instead of endless recursion.
 */
#include "pack/compiler/evaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/format/text.h"
#include "pack/compiler/content_error.h"
#include "pack/compiler/formula.h"

namespace cfg::pack {
namespace {

constexpr std::string_view kHole = "$(";

// The position of the bracket that closes the hole which opens at `start`.
std::size_t HoleEnd(std::string_view text, std::size_t start) {
  // The scan begins at the hole's own bracket, so nested ones balance: in "$(max(a, b))" the last
  // bracket closes the hole, not the one after b.
  int depth = 0;
  for (std::size_t at = start + 1; at < text.size(); ++at) {
    if (text[at] == '(') ++depth;
    if (text[at] == ')' && --depth == 0) return at;
  }
  throw ContentError("a $( is never closed in \"{}\"", text);
}

std::string_view HoleContent(std::string_view text, std::size_t start, std::size_t end) {
  return text.substr(start + kHole.size(), end - start - kHole.size());
}

bool HasHole(std::string_view text) {
  return text.find(kHole) != text.npos;
}

// Also true of an empty text, so ToText does not try an empty definition as a formula.
bool IsWord(std::string_view text) {
  return std::ranges::all_of(text, Formula::IsNameCharacter);
}

}  // namespace

Evaluator Evaluator::Deeper(const Scope& scope) const {
  constexpr int kDeepest = 64;
  if (depth_ == kDeepest) throw ContentError("a name is defined by itself");
  // The copy leaves the caller's scope and depth alone, but shares its met_label_ pointer, so a
  // label met deep inside a definition still reaches the flag in Id.
  Evaluator inner = *this;
  inner.scope_ = &scope;
  ++inner.depth_;
  return inner;
}

double Evaluator::Number(std::string_view formula) const {
  // Holes are filled as text first, and the result is then read as a formula: with n at 3, "1$(n)
  // + 1" becomes "13 + 1", which is 14.
  if (HasHole(formula)) return Deeper(*scope_).Number(Text(formula));
  return ToNumber(Formula(formula, *this).Evaluate());
}

double Evaluator::Id(std::string_view formula, int shift) const {
  bool met_label = false;
  Evaluator watched = *this;
  watched.met_label_ = &met_label;
  const double number = watched.Number(formula);
  // Only positive ids written as numbers are shifted. With a shift of 1000, "7" gives 1007, but a
  // label of row 7 gives 7. One label anywhere in the formula is enough to prevent the shift.
  return number > 0 && !met_label ? number + shift : number;
}

int Evaluator::LabelId(const std::string& name) const {
  const Label* label = scope_->FindLabel(name);
  if (!label) throw ContentError("\"{}\" is no number, and nothing has that name", name);
  if (label->size() > 1) throw ContentError("{} spans several years, but one plot is needed here", name);
  if (met_label_) *met_label_ = true;
  return label->front().id;
}

double Evaluator::ToNumber(const Value& value) const {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) throw ContentError("\"{}\" is a text, not a number", *text);
  return Deeper(*scope_).Number(ScalarOf(*std::get<const DataNode*>(value)));
}

std::string Evaluator::Text(std::string_view text) const {
  std::string filled;
  for (std::size_t start; (start = text.find(kHole)) != text.npos;) {
    const std::size_t end = HoleEnd(text, start);
    filled += text.substr(0, start);
    // The content's own holes are filled first, so with i at 2, "$(a$(i))" looks up a2. The value
    // goes straight to the output and is not searched for holes again.
    filled += ToText(Formula(Deeper(*scope_).Text(HoleContent(text, start, end)), *this).Evaluate());
    text.remove_prefix(end + 1);
  }
  return filled += text;
}

std::string Evaluator::ToText(const Value& value) const {
  // Ten significant digits print every 32-bit id in full, write 3.0 as "3", and hide rounding
  // noise such as that of 0.1 + 0.2.
  if (const auto* number = std::get_if<double>(&value)) return fmt::format("{:.10g}", *number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  // A name may stand for a text or for a formula. A single word is a text, even if it is also a name.
  const std::string& source = ScalarOf(*std::get<const DataNode*>(value));
  const Evaluator inner = Deeper(*scope_);
  // A leading plus keeps the source a text: "+5" stays "+5" and does not become "5".
  if (IsWord(source) || HasHole(source) || source.starts_with('+')) return inner.Text(source);
  try {
    return inner.ToText(Formula(source, inner).Evaluate());
  } catch (const ContentError&) {
    // What cannot be evaluated is taken for ordinary prose and returned as written.
    return source;
  }
}

std::optional<Range> Evaluator::AsRange(std::string_view text) const {
  const std::size_t dots = text.find("..");
  if (dots == text.npos) return std::nullopt;
  const auto end = [&](std::string_view side) {
    // A blank side leaves that end open: "3.." has a low end of 3 and no high end.
    return Engine::Trim(side).empty() ? std::nullopt : std::optional(Number(side));
  };
  return Range{end(text.substr(0, dots)), end(text.substr(dots + 2))};
}

const Label* Evaluator::AsLabel(std::string_view text) const {
  const std::string name = Text(text);
  const auto variable = scope_->FindVariable(name);
  // A variable hides a label of the same name. If it holds a single-value node, that is followed
  // in turn; if it holds anything else, the answer is null.
  if (!variable) return scope_->FindLabel(name);
  const auto* node = std::get_if<const DataNode*>(&*variable);
  return node && (*node)->IsScalar() ? Deeper(*scope_).AsLabel((*node)->scalar) : nullptr;
}

const DataNode& Evaluator::Resolve(const DataNode& node) const {
  if (!node.IsScalar()) return node;
  const std::string_view text = node.scalar;
  // Finding the matching bracket matters: "$(a) $(b)" also starts and ends like a hole, but is two
  // of them.
  const bool one_hole = text.starts_with(kHole) && HoleEnd(text, 0) == text.size() - 1;
  const std::optional<Value> value =
      one_hole ? Formula(Text(HoleContent(text, 0, text.size() - 1)), *this).Evaluate() : scope_->FindVariable(text);
  const auto* source = value ? std::get_if<const DataNode*>(&*value) : nullptr;
  // A name defined as its own text would lead back here until Deeper threw, so the node itself is
  // returned.
  if (!source || (*source)->scalar == text) return node;
  const DataNode& meant = Deeper(*scope_).Resolve(**source);
  // Other single values are left to Number and Text, which know what is wanted of them.
  const bool is_range = meant.scalar.find("..") != std::string::npos;
  return meant.IsScalar() && !is_range ? node : meant;
}

int ToInt(double number) {
  const double rounded = std::round(number);
  using Limits = std::numeric_limits<int>;
  // Written as a negation so that NaN, for which both comparisons are false, is refused too. The
  // cast below would be undefined for a value out of range.
  if (!(rounded >= Limits::min() && rounded <= Limits::max())) throw ContentError("{} does not fit 32 bits", number);
  return static_cast<int>(rounded);
}

std::vector<int> Numbers(const Range& range) {
  constexpr double kLongest = 1'000'000;
  if (!range.low || !range.high) throw ContentError("this range needs both its ends");
  if (*range.high - *range.low > kLongest) throw ContentError("this range is too long");
  std::vector<int> numbers;
  // Counting in a double lets a range that ends at the largest int step past it and stop. The ends
  // are rounded, so "2.4..5" gives 2, 3, 4, 5, and a low end above the high one gives an empty
  // list.
  for (double number = ToInt(*range.low); number <= ToInt(*range.high); ++number) numbers.push_back(ToInt(number));
  return numbers;
}

const std::string& ScalarOf(const DataNode& node) {
  if (node.IsList() || node.IsMap())
    throw ContentError("expected a single value, not a {}", node.IsList() ? "list" : "mapping");
  return node.scalar;
}

const std::vector<DataNode>& EntriesOf(const DataNode& node) {
  // A null node passes as well, so a key with nothing after it counts as an empty mapping.
  if (!node.IsMap() && !node.IsNull()) throw ContentError("expected {{key: value, …}}");
  return node.children;
}

}  // namespace cfg::pack

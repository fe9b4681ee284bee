/*
 * Converts nodes into typed values while tracking where it stands in the row. Field and Word
 * return a copy of the reader with a longer path and with the factor and shift that fit the field;
 * the Read overloads then use these on the text that the evaluator yields. Errors travel as
 * ContentError up to the nearest Attempt, which adds them to the shared Problems, so a failed
 * value keeps what it held and reading goes on.
 */
#include "pack/compiler/reader.h"

#include <algorithm>
#include <array>

#include "engine/format/parse.h"
#include "engine/format/text.h"

namespace cfg::pack {
namespace {

// Lists that are met by any one of their plots, and so can take every year of a plot that spans several.
constexpr std::array<std::string_view, 4> kAnyPlotFields = {"ListPlotAppear", "IdPlots", "IdPlotBlindBoxListSucc",
                                                            "IdPlotBlindBoxListFail"};
// The other fields that name plots or dungeons.
constexpr std::array<std::string_view, 9> kPlotFields = {"ListEvent", "ListPlotsAppear", "BeginPlotID",
                                                         "Request",   "PassPlotID",      "NeedPassPlotID",
                                                         "PlotId",    "PredicatePlot",   "MultiIdPlot"};

bool IsAmong(std::string_view name, std::span<const std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

Reader Reader::Field(std::string_view name) const {
  return Word(name, name);
}

// `word` only lengthens the path shown in reports; `field` decides scaling, shift and year
// expansion. Thus Word("after_any", "ListPlotAppear") reports under after_any but reads ids by the
// rules of ListPlotAppear.
Reader Reader::Word(std::string_view word, std::string_view field) const {
  Reader inner = *this;
  inner.path_.append(path_.empty() ? "" : ".").append(word);
  inner.takes_any_year_ = IsAmong(field, kAnyPlotFields);
  const bool names_plot = inner.takes_any_year_ || IsAmong(field, kPlotFields);
  // The shift is set afresh for each field, not inherited, while the factor below multiplies on
  // the way down: a field scaled by 2 inside one scaled by 3 is read times 6.
  inner.shift_ = names_plot ? evaluator_.GetScope().shift : 0;
  // Scaling a reward must leave its item alone.
  inner.factor_ = names_plot || field == "Id" ? 1 : factor_ * evaluator_.GetScope().FactorOf(field);
  return inner;
}

// Only the evaluator changes. The path, factor and shift stay as they are, and the new scope's
// scaling and shift take effect from the next Field or Word.
Reader Reader::Within(const Scope& scope) const {
  Reader reader = *this;
  reader.evaluator_ = evaluator_.Deeper(scope);
  return reader;
}

// For fields whose name does not reveal that they hold ids. Year expansion is left as it was.
Reader Reader::Shifted() const {
  Reader reader = *this;
  reader.shift_ = evaluator_.GetScope().shift;
  return reader;
}

// `place.file` is dereferenced, so a node built in memory needs its file set before it can be
// reported.
void Reader::Report(const DataNode& place, std::string message) const {
  problems_.Add({Severity::Fatal, *place.file, place.line, row_, path_, std::move(message)});
}

// Catches ContentError only; other exceptions pass through. With nested calls the innermost one
// reports, and the outer work continues after it.
void Reader::Attempt(const DataNode& place, const std::function<void()>& work) const {
  try {
    work();
  } catch (const ContentError& error) {
    Report(place, error.what());
  }
}

// The hint covers a difference in letter case only: "From" suggests "from", but a misspelling gets
// no hint.
void Reader::ReportUnknown(const DataNode& entry, const std::vector<std::string_view>& known) const {
  const auto similar =
      std::ranges::find_if(known, [&](auto name) { return Engine::EqualsIgnoreCase(name, entry.key); });
  const std::string hint = similar == known.end() ? "" : fmt::format("; did you mean {}?", *similar);
  Field(entry.key).Report(entry, "this key means nothing here" + hint);
}

std::span<const DataNode> Reader::Elements(const DataNode& written) const {
  const DataNode& node = evaluator_.Resolve(written);
  // Null counts as a list here, not as a single element. The span points into the resolved node
  // and must not outlive it.
  return node.IsList() || node.IsNull() ? node.children : std::span(&node, 1);
}

std::pair<int, int> Reader::Bounds(const DataNode& node, int lowest) const {
  const std::string& text = ScalarOf(evaluator_.Resolve(node));
  std::optional<Range> range = evaluator_.AsRange(text);
  // A lone number is a range with equal ends.
  if (!range) range = Range{evaluator_.Number(text), evaluator_.Number(text)};
  const int low = range->low ? ToInt(*range->low * factor_) : lowest;
  // Both ends are scaled, then the upper one is capped, so a large factor cannot pass kNoLimit.
  // With a factor of 2, "5..9" gives {10, 18}. The result includes its upper end; callers that
  // store an exclusive one add 1 themselves.
  const int high = range->high ? std::min(ToInt(*range->high * factor_), kNoLimit) : kNoLimit;
  if (low > high) throw ContentError("the range {} is empty", text);
  return {low, high};
}

void Reader::Read(const DataNode& node, int& value) const {
  const double number = evaluator_.Id(ScalarOf(node), shift_);
  // What a formula gives is rounded, but a fraction that is written out is a mistake.
  if (number != ToInt(number) && Engine::TryParse<double>(node.scalar))
    throw ContentError("{} is not a whole number", node.scalar);
  // Scaling follows the whole-number check, so a written 5 with a factor of 1.5 is accepted and
  // ToInt is applied to 7.5.
  value = ToInt(number * factor_);
}

void Reader::Read(const DataNode& node, std::int64_t& value) const {
  // Parsing straight to 64 bits lets a plain number such as 3000000000 through, which an int could
  // not hold. Anything else, such as a formula, goes by way of int.
  const auto number = Engine::TryParse<std::int64_t>(evaluator_.Text(ScalarOf(node)));
  value = number ? *number : As<int>(node);
}

void Reader::Read(const DataNode& node, bool& value) const {
  const std::string text = evaluator_.Text(ScalarOf(node));
  // A variable's value is tried as a bool word first, then the text itself is evaluated as a
  // number, where anything but 0 is true.
  const auto variable = evaluator_.GetScope().FindVariable(text);
  const auto word = Engine::TryParse<bool>(variable ? evaluator_.ToText(*variable) : text);
  value = word ? *word : evaluator_.Number(text) != 0;
}

void Reader::Read(const DataNode& node, float& value) const {
  value = static_cast<float>(evaluator_.Number(ScalarOf(node)));
}

void Reader::Read(const DataNode& node, std::string& value) const {
  value = evaluator_.Text(ScalarOf(node));
}

void Reader::Read(const DataNode& node, std::optional<std::string>& value) const {
  value = node.IsNull() ? std::nullopt : std::optional(As<std::string>(node));
}

void Reader::Read(const DataNode& node, Engine::Vec2& value) const {
  const auto parts = Components(node, 2);
  value = {parts[0], parts[1]};
}

void Reader::Read(const DataNode& node, Vec3& value) const {
  const auto parts = Components(node, 3);
  value = {parts[0], parts[1], parts[2]};
}

// Each element has its own Attempt, so a bad one does not cost the rest.
void Reader::Read(const DataNode& node, std::vector<int>& values) const {
  values.clear();
  for (const DataNode& element : Elements(node)) {
    Attempt(element, [&] {
      const std::string& text = ScalarOf(element);
      // Where any year will do, a label adds the ids of all its years, exactly as stored.
      // Elsewhere a label falls through to the single-number case.
      if (const Label* label = takes_any_year_ ? evaluator_.AsLabel(text) : nullptr) {
        for (const LabelledRow& copy : *label) values.push_back(copy.id);
      } else if (const auto range = evaluator_.AsRange(text)) {
        // The shift is added to each number by hand, since these do not pass through Id: with a
        // shift of 100, a 3 from the range becomes 103.
        for (const int number : Numbers(*range)) values.push_back(ToInt(static_cast<double>(number) + shift_));
      } else {
        values.push_back(As<int>(element));
      }
    });
  }
}

void Reader::ForEachElement(const DataNode& list,
                            const std::function<void(const Reader&, const DataNode&)>& visit) const {
  // Elements is not used because it would resolve the node, and the caller passes lists of strings
  // unresolved on purpose.
  for (const DataNode& element : list.IsList() || list.IsNull() ? list.children : std::span(&list, 1)) {
    if (!IsGroup(element)) {
      visit(*this, element);
      continue;
    }
    ExpandRows(element, *this, [&](RowSource source, const Scope& scope) {
      // The group's row becomes a temporary map of its own entries and the defaults, with file and
      // line copied so that reports can point at it. It dies after `visit`, which must not keep a
      // reference.
      DataNode record{.kind = DataNode::Kind::Map, .file = source.Node().file, .line = source.Node().line};
      for (const DataNode* entry : source.TakeRest()) record.children.push_back(*entry);
      visit(Within(scope), record);
    });
  }
}

std::vector<float> Reader::Components(const DataNode& node, std::size_t count) const {
  auto parts = As<std::vector<float>>(node);
  // An element that fails to parse is reported on its own and still counts, so this catches only a
  // wrong length.
  if (parts.size() != count) throw ContentError("expected a list of {} numbers", count);
  return parts;
}

int Reader::Member(const DataNode& node, const std::vector<std::pair<std::string_view, int>>& members) const {
  const std::string text = evaluator_.Text(ScalarOf(node));
  // Matches a name or the exact decimal text of a number: for a member with value 2, "2" matches
  // and "2.0" does not.
  const auto find = [&](std::string_view word) {
    return std::ranges::find_if(
        members, [&](const auto& member) { return member.first == word || std::to_string(member.second) == word; });
  };
  auto member = find(text);
  if (member == members.end()) {
    // Only text that matched nothing is tried as a formula, so a member's name wins over that
    // reading. The formula's result may again be a name or a number.
    const DataNode formula{.kind = DataNode::Kind::Scalar, .scalar = "(" + text + ")"};
    member = find(evaluator_.ToText(&formula));
  }
  if (member != members.end()) return member->second;
  throw ContentError("\"{}\" is not one of {}", text, fmt::join(members | std::views::keys, ", "));
}

// One known key is enough. A map with one right and one misspelled field name still counts as the
// long form, and the misspelled key is then reported as unknown.
bool Reader::NamesFields(const DataNode& map, const std::vector<std::string_view>& names) {
  return std::ranges::any_of(map.children, [&](const DataNode& entry) { return IsAmong(entry.key, names); });
}

}  // namespace cfg::pack

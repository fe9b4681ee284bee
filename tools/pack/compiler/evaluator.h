// Turns source text into numbers, texts, lists and labels, by the names of a scope. Mistakes throw ContentError.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pack/compiler/scope.h"

namespace cfg::pack {

// "a..b", "a.." or "..b". Both ends are included.
struct Range {
  std::optional<double> low;
  std::optional<double> high;
};

class Evaluator {
 public:
  explicit Evaluator(const Scope& scope) : scope_(&scope) {}

  const Scope& GetScope() const { return *scope_; }
  // For reading what a name stands for. Names that stand for each other without end are caught here.
  Evaluator Deeper(const Scope& scope) const;

  double Number(std::string_view formula) const;
  // A plot or dungeon id: the number plus `shift`, unless it is 0 or comes from a label, which is already in place.
  double Id(std::string_view formula, int shift) const;
  int LabelId(const std::string& name) const;
  double ToNumber(const Value& value) const;

  // The text with every $(formula) filled in.
  std::string Text(std::string_view text) const;
  std::string ToText(const Value& value) const;

  // Nothing if the text is no range.
  std::optional<Range> AsRange(std::string_view text) const;
  // Null if the text is no label, nor a name for one.
  const Label* AsLabel(std::string_view text) const;
  // What a node stands for if it is only a name or one $(formula); else the node itself.
  const DataNode& Resolve(const DataNode& node) const;
  // The answer may be the node itself, so it must outlive the call.
  const DataNode& Resolve(const DataNode&& node) const = delete;

 private:
  const Scope* scope_;
  int depth_ = 0;
  bool* met_label_ = nullptr;
};

// Rounds to the nearest; throws if that does not fit.
int ToInt(double number);
// The whole numbers of a range, none if it runs backwards; throws for an open end.
std::vector<int> Numbers(const Range& range);
// The text of a single value; throws for a list or a mapping.
const std::string& ScalarOf(const DataNode& node);
// The entries of a mapping; throws for anything else but an empty value.
const std::vector<DataNode>& EntriesOf(const DataNode& node);

}  // namespace cfg::pack

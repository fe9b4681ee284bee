// What the groups around a row have set up: names, defaults, scaling, the id shift and the edition.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/data_node.h"

namespace cfg::pack {

using Engine::DataNode;

// A name stands for source that is read afresh wherever the name is used, so it may depend on names set further in.
using Value = std::variant<double, std::string, const DataNode*>;

// The key of a labelled row. A plot that spans years has one for each year.
struct LabelledRow {
  int year = 0;
  int id = 0;
  bool operator==(const LabelledRow&) const = default;
};
using Label = std::vector<LabelledRow>;
using Labels = std::map<std::string, Label, std::less<>>;

// The names that hold in every file.
struct Globals {
  std::map<std::string, const DataNode*, std::less<>> defines;
  Labels labels;
};

class Scope {
 public:
  explicit Scope(const Globals& globals) : globals_(&globals) {}

  // A scope inside this one, which must outlive it.
  Scope Inner() const;

  void Bind(std::string_view name, Value value) { variables_.emplace_back(name, std::move(value)); }
  void Scale(std::string_view field, double factor) { factors_.emplace_back(field, factor); }

  std::optional<Value> FindVariable(std::string_view name) const;
  // The edition's own label hides a common one.
  const Label* FindLabel(std::string_view name) const;
  std::string Qualify(std::string_view label) const;
  double FactorOf(std::string_view field) const;
  // The entries of every `defaults` between this scope and `outer`, the innermost first.
  std::vector<const DataNode*> DefaultsInside(const Scope& outer) const;

  const DataNode* defaults = nullptr;
  int shift = 0;
  std::string edition;

 private:
  const Globals* globals_;
  const Scope* outer_ = nullptr;
  std::vector<std::pair<std::string_view, Value>> variables_;
  std::vector<std::pair<std::string_view, double>> factors_;
};

}  // namespace cfg::pack

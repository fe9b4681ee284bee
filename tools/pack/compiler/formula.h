// Works out one formula while it reads it, by recursive descent. docs/writing-content.md lists what it knows.
#pragma once

#include <string_view>
#include <vector>

#include "pack/compiler/evaluator.h"

namespace cfg::pack {

class Formula {
 public:
  Formula(std::string_view text, const Evaluator& evaluator) : text_(text), rest_(text), evaluator_(evaluator) {}

  // Throws ContentError.
  Value Evaluate();

  static bool IsNameCharacter(char character);

 private:
  // From the loosest binding to the tightest.
  Value Or();
  Value And();
  Value Comparison();
  Value Sum();
  Value Product();
  Value Unary();
  Value Postfix();
  Value Primary();

  Value Literal();
  Value Named(std::string_view name);
  Value Call(std::string_view function);
  double Series(const std::vector<std::string_view>& arguments) const;
  // Splits them without working them out, so that `if` and `sum` decide what is.
  std::vector<std::string_view> Arguments();
  const DataNode& Container(const Value& value) const;

  double Number(const Value& value) const { return evaluator_.ToNumber(value); }
  bool Take(std::string_view symbol);
  bool TakeWord(std::string_view word);
  std::string_view TakeName();
  void SkipBlanks();
  [[noreturn]] void Fail() const;

  std::string_view text_;
  std::string_view rest_;
  const Evaluator& evaluator_;
};

}  // namespace cfg::pack

// The functions that a formula can call.
#include <algorithm>
#include <array>
#include <cmath>

#include "pack/compiler/content_error.h"
#include "pack/compiler/formula.h"

namespace cfg::pack {
namespace {

// 15 becomes 十五 but 115 becomes 一百一十五, as the 一 before 十 is dropped only below a hundred. 105
// becomes 一百零五, with 零 for the empty tens, and 0 is 零 alone.
std::string ChineseNumeral(int number) {
  static constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
  if (number < 0 || number > 999) throw ContentError("han writes 0 to 999, not {}", number);
  const int hundreds = number / 100;
  const int tens = number / 10 % 10;
  const int ones = number % 10;
  std::string text;
  if (hundreds > 0) text.append(kDigits[hundreds]).append("百");
  if (tens > 0) text.append(tens == 1 && hundreds == 0 ? "" : kDigits[tens]).append("十");
  if (hundreds > 0 && tens == 0 && ones > 0) text += kDigits[0];
  if (ones > 0 || number == 0) text += kDigits[ones];
  return text;
}

}  // namespace

// The arguments arrive as unread text, and each is worked out by a new Formula only when a
// function asks for it. That is why if(n == 0, 0, 6 / n) does not divide by zero when n is 0. Name
// and number of arguments must both match, or the last line throws.
Value Formula::Call(std::string_view function) {
  const std::vector<std::string_view> arguments = Arguments();
  const auto is = [&](std::string_view name, std::size_t count) {
    return function == name && arguments.size() == count;
  };
  const auto value = [&](std::size_t index) { return Formula(arguments[index], evaluator_).Evaluate(); };
  const auto number = [&](std::size_t index) { return Number(value(index)); };
  // 1.1 * 10 is a hair above 11 in binary, and a writer expects its ceiling to be 11.
  constexpr double kHair = 1e-9;
  if (is("min", 2)) return std::min(number(0), number(1));
  if (is("max", 2)) return std::max(number(0), number(1));
  // 0.29 * 100 falls a hair below 29 in binary; the addition makes its floor 29, not 28.
  if (is("floor", 1)) return std::floor(number(0) + kHair);
  if (is("ceil", 1)) return std::ceil(number(0) - kHair) + 0.0;  // The sum turns -0 into 0.
  if (is("round", 1)) return std::round(number(0));
  if (is("if", 3)) return value(number(0) != 0 ? 1 : 2);
  if (is("len", 1)) return static_cast<double>(Container(value(0)).children.size());
  if (is("han", 1)) return ChineseNumeral(ToInt(number(0)));
  if (is("sum", 4)) return Series(arguments);
  throw ContentError("there is no function {} of {} value(s)", function, arguments.size());
}

// sum(i, 1, 3, i * i) is 1 + 4 + 9 = 14. Both bounds are worked out outside the loop's scope, so
// they cannot use its name, and bounds that run backwards give 0.
double Formula::Series(const std::vector<std::string_view>& arguments) const {
  const int last = ToInt(evaluator_.Number(arguments[2]));
  double total = 0;
  // The step is a double so that it can pass the largest int; an int would overflow there.
  for (double step = ToInt(evaluator_.Number(arguments[1])); step <= last; ++step) {
    Scope scope = evaluator_.GetScope().Inner();
    scope.Bind(arguments[0], step);
    total += evaluator_.Deeper(scope).Number(arguments[3]);
  }
  return total;
}

}  // namespace cfg::pack

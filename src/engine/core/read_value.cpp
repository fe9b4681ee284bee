/*
 * Turns the text of a data node into flags, numbers, colours and small geometric values, and calls
 * the node's Fail at the first value that does not fit. Numbers pass through one strict parser
 * before their range or finiteness is checked. Fail does not return, so the code after a check
 * uses the value freely.
 */
#include "engine/core/read_value.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The whole text must be used up: "12px" gives nothing, and neither does empty text or a number
  // too large for T.
  return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

template <std::floating_point T>
T ReadReal(const DataNode& node) {
  const std::optional<T> value = ParseNumber<T>(node.Text());
  // from_chars accepts "inf" and "nan", so parsing alone is not enough.
  if (!value || !std::isfinite(*value)) node.Fail(fmt::format("'{}' is not a number", node.Text()));
  return *value;
}

std::vector<float> ReadNumbers(const DataNode& node) {
  return node.IsList() ? ReadAs<std::vector<float>>(node) : std::vector{ReadReal<float>(node)};
}

}  // namespace

int64_t Detail::ReadInteger(const DataNode& node, int64_t min, int64_t max) {
  const std::optional<int64_t> value = ParseNumber<int64_t>(node.Text());
  if (!value) node.Fail(fmt::format("'{}' is not a whole number", node.Text()));
  if (*value < min || *value > max) node.Fail(fmt::format("{} is not between {} and {}", *value, min, max));
  return *value;
}

void Detail::FailUnknown(const DataNode& node, std::string_view what, std::string_view name, std::string_view known) {
  node.Fail(fmt::format("unknown {} '{}' (known: {})", what, name, known));
}

void ReadValue(const DataNode& node, bool& value) {
  if (node.Text() != "true" && node.Text() != "false") node.Fail(fmt::format("'{}' is not true or false", node.Text()));
  value = node.Text() == "true";
}

void ReadValue(const DataNode& node, float& value) {
  value = ReadReal<float>(node);
}

void ReadValue(const DataNode& node, double& value) {
  value = ReadReal<double>(node);
}

void ReadValue(const DataNode& node, std::string& value) {
  value = node.Text();
}

void ReadValue(const DataNode& node, DataNode& value) {
  value = node;
}

void ReadValue(const DataNode& node, Color& value) {
  const std::optional<Color> color = Color::Parse(node.Text());
  if (!color) node.Fail(fmt::format("'{}' is not a colour such as \"#E3CBA2\" (the quotes matter)", node.Text()));
  value = *color;
}

void ReadValue(const DataNode& node, Vec2& value) {
  const std::vector<float> numbers = ReadNumbers(node);
  // An empty list fails here, before front() and back() are used. With one number both are the
  // same entry, so 3 gives {3, 3}.
  if (numbers.size() != 1 && numbers.size() != 2) node.Fail("[x, y] or one number is expected here");
  value = {numbers.front(), numbers.back()};
}

void ReadValue(const DataNode& node, Edges& value) {
  const std::vector<float> numbers = ReadNumbers(node);
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4)
    node.Fail("[left, top, right, bottom] or one or two numbers are expected here");
  // The remainder repeats a short list: two numbers use entries 0, 1, 0, 1, so [8, 4] gives left
  // 8, top 4, right 8, bottom 4.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

}  // namespace Engine

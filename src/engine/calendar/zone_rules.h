// The offsets of one zone over time, read from a compiled zone file or from a rule in the form that TZ takes
// ("CST-8", "EST5EDT,M3.2.0,M11.1.0"). Reading checks every count and length against the bytes given, so a damaged
// file is refused rather than read past its end. An immutable value that any thread may use.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class ZoneRules {
 public:
  // No zone's offset has lain further than a day and a few hours from UTC: a file that gives more is refused, and a
  // rule's hours cannot reach it. Whatever keeps an offset that was read trusts it within the same bound.
  static constexpr std::int32_t kFarthestOffset = 26 * 3600;

  // Nothing for anything that is not a whole zone file: text, an empty or truncated file, counts beyond its length.
  static std::optional<ZoneRules> FromFile(std::string_view bytes);
  // Nothing for a text that is not such a rule.
  static std::optional<ZoneRules> FromRule(std::string_view rule);
  static ZoneRules Fixed(std::int32_t offsetSeconds);

  // Seconds east of UTC at that moment, in seconds since 1970.
  std::int32_t OffsetAt(std::int64_t unixSeconds) const;

  // The rule of daylight saving from the rule text: standard and saving offsets, and when saving starts and ends.
  struct Change {
    enum class Form { Julian, ZeroBased, MonthWeekDay } form = Form::MonthWeekDay;
    int month = 0, week = 0, day = 0;  // the day's number for the first two forms
    std::int32_t time = 2 * 3600;      // local time of the change, in seconds
  };
  struct Rule {
    std::int32_t standard = 0;
    std::optional<std::int32_t> saving;
    Change start, end;
  };

 private:
  std::vector<std::int64_t> times_;    // the moments the offset changes, ascending
  std::vector<std::uint8_t> typeAt_;   // the type in force from each of them
  std::vector<std::int32_t> offsets_;  // of each type
  std::optional<Rule> beyond_;         // after the last moment, or always where there is none
};

}  // namespace Engine

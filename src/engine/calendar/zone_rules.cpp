/*
 * Turns a zone file, or a rule text, into rising change times, a type for each that picks an
 * offset, and an optional rule for later moments. FromFile checks a body's size once, walks it in
 * file order and hands the footer to ParseRule, which FromRule calls directly. Input that breaks a
 * checked condition is refused whole. OffsetAt then searches the changes, or has OffsetUnder work
 * out the year's two changes from the rule. Offsets are kept in seconds east of UTC, while rule
 * texts count west.
 */
#include "engine/calendar/zone_rules.h"

#include <date/date.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {
namespace {

constexpr std::int32_t kHour = 3600;
constexpr std::int32_t kFarthestOffset = ZoneRules::kFarthestOffset;

// Reads a zone file's big-endian fields, and fails rather than read past the end.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

  // Take checks nothing, so callers ask here first; at_ past the end would make this subtraction
  // wrap to a huge count.
  bool Has(std::uint64_t count) const { return count <= bytes_.size() - at_; }
  std::string_view Take(std::size_t count) {
    const std::string_view taken = bytes_.substr(at_, count);
    at_ += count;
    return taken;
  }
  std::int64_t Signed(int width) {
    std::uint64_t value = 0;
    for (const char c : Take(width)) value = value << 8 | static_cast<unsigned char>(c);
    // A negative field narrower than 64 bits needs its upper bits set: four bytes of FF read as
    // 0xFFFFFFFF and become -1. At width 8 the shift would be undefined.
    if (width < 8 && (value >> (width * 8 - 1) & 1)) value |= ~std::uint64_t{0} << (width * 8);
    return static_cast<std::int64_t>(value);
  }
  std::string_view Rest() const { return bytes_.substr(at_); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

struct Header {
  char version = 0;
  std::uint32_t isUt = 0, isStd = 0, leaps = 0, times = 0, types = 0, chars = 0;

  // Summed in 64 bits, since counts from a file could overflow 32. With timeWidth 4, two times,
  // two types and eight chars take 2*5 + 2*6 + 8 = 30 bytes.
  std::uint64_t BodySize(int timeWidth) const {
    return std::uint64_t{times} * (timeWidth + 1) + std::uint64_t{types} * 6 + chars +
           std::uint64_t{leaps} * (timeWidth + 4) + isStd + isUt;
  }
};

std::optional<Header> ReadHeader(Bytes& in) {
  constexpr std::size_t kHeaderSize = 44;
  if (!in.Has(kHeaderSize) || in.Take(4) != "TZif") return std::nullopt;
  Header header;
  header.version = in.Take(1)[0];
  in.Take(15);
  std::array<std::uint32_t*, 6> counts{&header.isUt,  &header.isStd, &header.leaps,
                                       &header.times, &header.types, &header.chars};
  for (std::uint32_t* count : counts) *count = static_cast<std::uint32_t>(in.Signed(4));
  const bool isVersionKnown = header.version == 0 || (header.version >= '2' && header.version <= '4');
  // A change names its type in one byte, so a type past 256 could not be reached; with none,
  // offsets_ would be empty when OffsetAt calls front().
  if (!isVersionKnown || header.types == 0 || header.chars == 0 || header.types > 256) return std::nullopt;
  if ((header.isUt != 0 && header.isUt != header.types) || (header.isStd != 0 && header.isStd != header.types)) {
    return std::nullopt;
  }
  return header;
}

// The parts of a rule text. Each returns nothing where the text does not hold one.
class RuleText {
 public:
  explicit RuleText(std::string_view text) : text_(text) {}
  bool IsDone() const { return text_.empty(); }
  bool Skip(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }

  // Passes over the name without keeping it. Angle brackets let it hold digits and signs:
  // "<+03>-3" leaves "-3" for Time.
  bool Name() {
    std::size_t length = 0;
    if (Skip('<')) {
      while (length < text_.size() && text_[length] != '>') {
        if (!std::isalnum(static_cast<unsigned char>(text_[length])) && text_[length] != '+' && text_[length] != '-') {
          return false;
        }
        ++length;
      }
      if (length == text_.size() || length < 3) return false;
      text_.remove_prefix(length + 1);
      return true;
    }
    while (length < text_.size() && std::isalpha(static_cast<unsigned char>(text_[length]))) ++length;
    text_.remove_prefix(length);
    return length >= 3;
  }

  // Takes three digits at most, so value cannot overflow; a fourth stays in the text.
  std::optional<int> Number(int most) {
    int value = 0;
    std::size_t length = 0;
    while (length < text_.size() && length < 3 && std::isdigit(static_cast<unsigned char>(text_[length]))) {
      value = value * 10 + (text_[length++] - '0');
    }
    if (length == 0 || value > most) return std::nullopt;
    text_.remove_prefix(length);
    return value;
  }

  // [+-]hh[:mm[:ss]], in seconds.
  std::optional<std::int32_t> Time(int mostHours) {
    // The sign holds for the whole time: "-3:30" is -(10800 + 1800) = -12600.
    const int sign = Skip('-') ? -1 : (Skip('+'), 1);
    const std::optional<int> hours = Number(mostHours);
    if (!hours) return std::nullopt;
    std::int32_t seconds = *hours * kHour;
    for (int unit = 60; unit >= 1 && Skip(':'); unit /= 60) {
      const std::optional<int> part = Number(59);
      if (!part) return std::nullopt;
      seconds += *part * unit;
    }
    return sign * seconds;
  }

  std::optional<ZoneRules::Change> Change() {
    using Form = ZoneRules::Change::Form;
    ZoneRules::Change change;
    if (Skip('J')) {
      change.form = Form::Julian;
      const std::optional<int> day = Number(365);
      if (!day || *day == 0) return std::nullopt;
      change.day = *day;
    } else if (Skip('M')) {
      // "M3.2.0" is the second Sunday of March. This branch never sets form, nor do the default
      // dates in ParseRule, so a new Change has to start as MonthWeekDay.
      const std::optional<int> month = Number(12);
      const std::optional<int> week = Skip('.') ? Number(5) : std::nullopt;
      const std::optional<int> day = Skip('.') ? Number(6) : std::nullopt;
      if (!month || *month == 0 || !week || *week == 0 || !day) return std::nullopt;
      change.month = *month;
      change.week = *week;
      change.day = *day;
    } else {
      change.form = Form::ZeroBased;
      const std::optional<int> day = Number(365);
      if (!day) return std::nullopt;
      change.day = *day;
    }
    if (Skip('/')) {
      // Later versions of the format allow a change at any hour of the week around the day.
      const std::optional<std::int32_t> time = Time(167);
      if (!time) return std::nullopt;
      change.time = *time;
    }
    return change;
  }

 private:
  std::string_view text_;
};

// A rule's offsets are at most 24:59:59 either way, and its saving an hour beyond the standard.
static_assert(24 * kHour + 59 * 60 + 59 + kHour <= kFarthestOffset, "a rule's offset lies beyond what is kept");

std::optional<ZoneRules::Rule> ParseRule(std::string_view text) {
  RuleText in(text);
  ZoneRules::Rule rule;
  if (!in.Name()) return std::nullopt;
  // The text counts hours west of UTC.
  const std::optional<std::int32_t> standard = in.Time(24);
  if (!standard) return std::nullopt;
  // "CST-8" reads as -28800 and is kept as 28800, eight hours east.
  rule.standard = -*standard;
  if (in.IsDone()) return rule;
  if (!in.Name()) return std::nullopt;
  rule.saving = rule.standard + kHour;
  // A comma here means that dates follow and the default hour stands; anything else has to be the
  // saving offset.
  if (!in.IsDone() && !in.Skip(',')) {
    const std::optional<std::int32_t> saving = in.Time(24);
    if (!saving) return std::nullopt;
    rule.saving = -*saving;
    if (!in.IsDone() && !in.Skip(',')) return std::nullopt;
  }
  if (in.IsDone()) {
    // Without dates, as the C library takes it: the second Sunday of March to the first of November.
    rule.start = {.month = 3, .week = 2, .day = 0};
    rule.end = {.month = 11, .week = 1, .day = 0};
    return rule;
  }
  const std::optional<ZoneRules::Change> start = in.Change();
  const std::optional<ZoneRules::Change> end = in.Skip(',') ? in.Change() : std::nullopt;
  if (!start || !end || !in.IsDone()) return std::nullopt;
  rule.start = *start;
  rule.end = *end;
  return rule;
}

// Seconds since 1970 of the change's local midnight in that year.
std::int64_t DayOf(const ZoneRules::Change& change, int year) {
  using namespace date;
  const sys_days newYear{date::year{year} / January / 1};
  const bool isLeap = date::year{year}.is_leap();
  sys_days day;
  switch (change.form) {
    // J60 is 1 March in any year: 59 days after New Year, or 60 in a leap year.
    case ZoneRules::Change::Form::Julian:
      // Counts from 1 and never counts the 29th of February.
      day = newYear + days{change.day - 1 + (isLeap && change.day >= 60 ? 1 : 0)};
      break;
    case ZoneRules::Change::Form::ZeroBased:
      day = newYear + days{change.day};
      break;
    case ZoneRules::Change::Form::MonthWeekDay: {
      const auto month = date::month{static_cast<unsigned>(change.month)};
      const weekday weekday{static_cast<unsigned>(change.day)};
      // A month may lack a fifth such weekday, so week 5 asks for the last one.
      day = change.week == 5 ? sys_days{date::year{year} / month / weekday[last]}
                             : sys_days{date::year{year} / month / weekday[static_cast<unsigned>(change.week)]};
      break;
    }
  }
  return day.time_since_epoch().count() * std::int64_t{24 * kHour};
}

std::int32_t OffsetUnder(const ZoneRules::Rule& rule, std::int64_t unixSeconds) {
  if (!rule.saving) return rule.standard;
  constexpr std::int64_t kDay = 24 * kHour;
  // Division rounds toward zero, so a negative remainder takes off one more day: -1 / 86400 is 0,
  // but that second lies in day -1, 31 December 1969.
  const std::int64_t localDays = (unixSeconds + rule.standard) / kDay - ((unixSeconds + rule.standard) % kDay < 0);
  const int year = static_cast<int>(date::year_month_day{date::sys_days{date::days{localDays}}}.year());
  // Saving starts at a time of standard time, and ends at one of saving time.
  const std::int64_t start = DayOf(rule.start, year) + rule.start.time - rule.standard;
  // With standard -18000 and saving -14400, a start at 2:00 falls at 7:00 UTC, and an end at 2:00
  // at 6:00 UTC.
  const std::int64_t end = DayOf(rule.end, year) + rule.end.time - *rule.saving;
  // Where saving runs over the new year, as in the south, end comes before start, and saving is
  // all but the stretch between them.
  const bool isSaving =
      start <= end ? unixSeconds >= start && unixSeconds < end : !(unixSeconds >= end && unixSeconds < start);
  return isSaving ? *rule.saving : rule.standard;
}

}  // namespace

std::optional<ZoneRules> ZoneRules::FromFile(std::string_view bytes) {
  Bytes in(bytes);
  std::optional<Header> header = ReadHeader(in);
  if (!header) return std::nullopt;
  int timeWidth = 4;
  if (header->version != 0) {
    // The first body is for readers of 32-bit times only; the second holds the same with 64-bit times.
    if (!in.Has(header->BodySize(4))) return std::nullopt;
    in.Take(header->BodySize(4));
    header = ReadHeader(in);
    if (!header) return std::nullopt;
    timeWidth = 8;
  }
  if (!in.Has(header->BodySize(timeWidth))) return std::nullopt;

  ZoneRules rules;
  // The size check above bounds this count by the bytes really there, so a false count cannot
  // cause a huge reserve.
  rules.times_.reserve(header->times);
  for (std::uint32_t i = 0; i < header->times; ++i) {
    rules.times_.push_back(in.Signed(timeWidth));
    // OffsetAt searches times_ by halves, which needs them in rising order.
    if (i > 0 && rules.times_[i] <= rules.times_[i - 1]) return std::nullopt;
  }
  for (const char type : in.Take(header->times)) {
    // Checked here because OffsetAt uses the type as an index into offsets_ without a check.
    if (static_cast<unsigned char>(type) >= header->types) return std::nullopt;
    rules.typeAt_.push_back(static_cast<std::uint8_t>(type));
  }
  for (std::uint32_t i = 0; i < header->types; ++i) {
    const std::int64_t offset = in.Signed(4);
    in.Take(2);
    if (offset < -kFarthestOffset || offset > kFarthestOffset) return std::nullopt;
    rules.offsets_.push_back(static_cast<std::int32_t>(offset));
  }
  // Passes the names, leap seconds and flags unread, to bring Rest to the footer.
  in.Take(header->chars + std::uint64_t{header->leaps} * (timeWidth + 4) + header->isStd + header->isUt);

  if (timeWidth == 8) {
    // The footer: a rule for the times after the last change, between two newlines, and empty where there is none.
    const std::string_view rest = in.Rest();
    if (rest.size() < 2 || rest.front() != '\n') return std::nullopt;
    const std::size_t end = rest.find('\n', 1);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view text = rest.substr(1, end - 1);
    if (!text.empty()) {
      rules.beyond_ = ParseRule(text);
      // A footer that does not parse refuses the whole file, changes included.
      if (!rules.beyond_) return std::nullopt;
    }
  }
  return rules;
}

// The standard offset fills offsets_, but with no times OffsetAt goes straight to the rule.
std::optional<ZoneRules> ZoneRules::FromRule(std::string_view rule) {
  std::optional<Rule> parsed = ParseRule(rule);
  if (!parsed) return std::nullopt;
  ZoneRules rules;
  rules.offsets_.push_back(parsed->standard);
  rules.beyond_ = parsed;
  return rules;
}

ZoneRules ZoneRules::Fixed(std::int32_t offsetSeconds) {
  ZoneRules rules;
  rules.offsets_.push_back(offsetSeconds);
  return rules;
}

std::int32_t ZoneRules::OffsetAt(std::int64_t unixSeconds) const {
  if (times_.empty()) return beyond_ ? OffsetUnder(*beyond_, unixSeconds) : offsets_.front();
  if (unixSeconds < times_.front()) return offsets_.front();
  // The rule takes over from the last change itself; without a rule, the last change's type stays
  // in force.
  if (beyond_ && unixSeconds >= times_.back()) return OffsetUnder(*beyond_, unixSeconds);
  // Finds the first change after the moment, so the one before it is in force. With times 100 and
  // 200, both 100 and 150 give index 1 and read typeAt_[0]. The check against front() keeps the
  // index above 0.
  const auto after = std::ranges::upper_bound(times_, unixSeconds);
  return offsets_[typeAt_[static_cast<std::size_t>(after - times_.begin()) - 1]];
}

}  // namespace Engine

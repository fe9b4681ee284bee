/*
 * Turns attribute types, numbers and durations into the Chinese text the interface shows. The
 * attribute functions read config rows through one lookup, so a type without a row yields an empty
 * string or is left out of a list. Number functions pick a unit by size and cut rather than round,
 * while the time functions clamp negative input to zero. Nothing here keeps state.
 */
#include <fmt/ranges.h>

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "engine/format/text.h"
#include "game/state/static_helper.h"

namespace Game::StaticHelper {
namespace {

using cfg::Role::AttrCfg;

constexpr int kTalismanType = 4;
// These attributes read as points, with 值 before the number; the others read as percentages.
constexpr std::array kFlatAttrs{AttrType::XW, AttrType::TZ, AttrType::WK, AttrType::FK,
                                AttrType::ZH, AttrType::QY, AttrType::JJ, AttrType::ML};

constexpr int kWan = 10'000;
// 100,000,000 still fits in an int, but ten times that unit is computed in 64 bits in InUnits.
constexpr int kYi = kWan * kWan;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

const AttrCfg* RowOf(AttrType type) {
  return ConfigManager::Tables().Attr.FindBy(&AttrCfg::Key, type);
}

// The member pointer picks the column, so the three public getters share one null check.
std::string TextOf(AttrType type, std::string AttrCfg::* field) {
  const AttrCfg* row = RowOf(type);
  return row ? row->*field : std::string();
}

// The talisman test comes first, so a talisman's bonus is a percentage even for a flat attribute.
// With value 5 and a name N, a talisman gives "5%N" with 减免 cut out of N, a flat attribute "N值+5"
// and any other "N+5%".
std::string BonusText(AttrType type, int value, int itemType) {
  const std::string name = GetAttrNameByType(type);
  if (itemType == kTalismanType) return fmt::format("{}%{}", value, ReplaceAll(name, "减免", ""));
  if (std::ranges::count(kFlatAttrs, type) > 0) return fmt::format("{}值+{}", name, value);
  return fmt::format("{}+{}%", name, value);
}

// For a number above 0. A run of zeros between two digits is spoken as one.
std::string Spell(int number) {
  static constexpr std::array<std::string_view, 10> kDigits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static constexpr std::array<std::pair<int, std::string_view>, 4> kUnits{
      {{kWan, "万"}, {1000, "千"}, {100, "百"}, {10, "十"}}};
  // Units run from large to small and the first that fits splits the number. Callers stay below
  // 100,000,000, so the part before 万 is at most 9999 and never needs a second 万. A zero matches
  // no unit and comes out as 零.
  for (const auto& [unit, name] : kUnits) {
    if (number < unit) continue;
    const int rest = number % unit;
    const std::string head = Spell(number / unit).append(name);
    // A rest below a tenth of the unit means that the next digit is zero. 10,050 leaves 50, below
    // 1000, and gives 一万零五十; 110 leaves 10, not below 10, and gives 一百一十.
    return rest == 0 ? head : head + (rest < unit / 10 ? "零" : "") + Spell(rest);
  }
  return std::string(kDigits[number]);
}

// Cut, not rounded, to two decimals up to ten units and to one above.
std::string InUnits(std::int64_t value, std::int64_t unit, std::string_view name) {
  // 12,345 in 万 uses scale 100: 12,345 / 100 is 123, shown as 1.23万. 123,456 uses scale 10:
  // 123,456 / 1000 is 123, shown as 12.3万. Exactly ten units still takes scale 100.
  const std::int64_t scale = value > 10 * unit ? 10 : 100;
  const std::int64_t kept = value / (unit / scale);
  return fmt::format("{}{}", static_cast<double>(kept) / static_cast<double>(scale), name);
}

}  // namespace

std::string GetAttrNameByType(AttrType type) {
  return TextOf(type, &AttrCfg::Name);
}

std::string GetAttrKeyNameByType(AttrType type) {
  return TextOf(type, &AttrCfg::KeyName);
}

std::string GetAttrDescByType(AttrType type) {
  return TextOf(type, &AttrCfg::Desc);
}

// Keeps the order and any duplicates but drops types without a row, so positions in the result
// need not match those in the input. The pointers are borrowed.
std::vector<const AttrCfg*> AttrKeyListToAttrCfgList(std::span<const AttrType> types) {
  std::vector<const AttrCfg*> rows;
  for (const AttrType type : types) {
    if (const AttrCfg* row = RowOf(type)) rows.push_back(row);
  }
  return rows;
}

std::string GetAttrStr(AllAttrsCtrl::Bonuses bonuses, const AllAttrsCtrl& store, int itemType) {
  std::vector<std::string> texts;
  for (const cfg::Role::AddAttr& bonus : bonuses) {
    // A bonus for which the store gives no value is skipped. If none is left, the label is still
    // returned.
    if (const auto value = store.ScaleBonus(bonus)) texts.push_back(BonusText(bonus.Type, *value, itemType));
  }
  return fmt::format("<color=#DAC29D>属性:</color>{}{}", itemType == kTalismanType ? "在下一场战斗中降低敌方" : "",
                     fmt::join(texts, ","));
}

std::string NumberToChinese(int number) {
  // The range check must come before the negation, since the lowest int has no positive
  // counterpart.
  if (number <= -kYi || number >= kYi) return "超出范围！";
  if (number < 0) return "负" + NumberToChinese(-number);
  const std::string text = Spell(number);
  // A leading 一十 is shortened, so 15 reads 十五 and 100,000 reads 十万, while 115 keeps 一百一十五. The cut
  // is by the byte length of 一, not by one char.
  return text.starts_with("一十") ? text.substr(std::string_view("一").size()) : text;
}

// Negative numbers of any size stay in plain digits, because they are below the threshold.
std::string ToShowNumber(int value) {
  return value < kWan ? std::to_string(value) : InUnits(value, kWan, "万");
}

std::string ToShowNumberYi(std::int64_t value) {
  return value < kYi ? ToShowNumber(Saturate(value)) : InUnits(value, kYi, "亿");
}

// The hours are always shown, the days only from one full day on: 90,061 seconds give 1天01:01:01.
std::string SecondsToCD(std::int64_t seconds, std::string_view suffix) {
  seconds = std::max<std::int64_t>(seconds, 0);
  const std::string days = seconds < kDay ? "" : fmt::format("{}天", seconds / kDay);
  return fmt::format("{}{:02}:{:02}:{:02}{}", days, seconds % kDay / kHour, seconds % kHour / kMinute,
                     seconds % kMinute, suffix);
}

// The hours appear only when they are not zero: 75 seconds give 01:15, and 3675 give 01:01:15.
// Fractions are dropped, so the last 0.9 seconds read 00:00.
std::string ToTimeFormat(double seconds, std::string_view suffix) {
  constexpr int kHoursShown = 60;
  const int whole = std::max(0, TruncateToInt(seconds));
  const int hours = whole / kHour % kHoursShown;
  return fmt::format("{}{:02}:{:02}{}", hours > 0 ? fmt::format("{:02}:", hours) : "", whole % kHour / kMinute,
                     whole % kMinute, suffix);
}

std::string GetColorByAchieve(cfg::TypeQuality quality) {
  switch (quality) {
    case cfg::TypeQuality::A:
      return "#9B4EE5";
    case cfg::TypeQuality::S:
      return "#E08E23";
    case cfg::TypeQuality::SS:
      return "#FF4343";
    default:
      return "#4B99C8";
  }
}

}  // namespace Game::StaticHelper

/*
 * Expands the text of one field into a sorted list of the values it allows. This happens once, in
 * the constructor, so that later lookups are a binary search. Each item between commas is cut into
 * a base and a step, and the base gives the range to step through. A broken rule throws out of the
 * constructor, so no half-parsed entry is left behind.
 */
#include "framework/cron/cron_entry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/format/arithmetic.h"
#include "engine/format/parse.h"
#include "engine/format/text.h"

namespace Tavix {
namespace {

void RejectIf(bool condition, const char* reason) {
  if (condition) throw std::invalid_argument(reason);
}

// `base` serves only the message, so a bad step as in "5/x" is reported with entry=5.
int ReadInteger(std::string_view text, std::string_view base) {
  if (const auto value = TryParse<int>(text)) return *value;
  throw std::invalid_argument("Found unexpected character. entry=" + std::string(base));
}

}  // namespace

CronEntryBase::CronEntryBase(std::string expression, int minValue, int maxValue)
    : expression_(std::move(expression)), minValue_(minValue), maxValue_(maxValue) {
  RejectIf(expression_.empty(), "Expression cannot be null or empty.");
  const auto items = Split(expression_, ',');
  // Spaces are trimmed only around the items of a longer list. A single item is read as it stands.
  for (const std::string_view item : items) AddItem(items.size() == 1 ? item : Trim(item));
  std::ranges::sort(values_);
  // unique removes only equal neighbors, so the sort must come first: "1-3,2-4" ends as 1, 2, 3,
  // 4.
  values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
}

int CronEntryBase::Next(int start) const {
  // With the values 0, 15, 30 and 45, a start of 20 gives 30 and a start of 50 gives RolledOver.
  const auto found = std::ranges::lower_bound(values_, start);
  return found == values_.end() ? RolledOver : *found;
}

void CronEntryBase::AddItem(std::string_view item) {
  const auto base = item.substr(0, item.find('/'));
  RejectIf(base.empty(), "Entry is empty.");
  const bool hasStep = base.size() < item.size();
  const int step = hasStep ? ReadInteger(item.substr(base.size() + 1), base) : 1;
  // A step of 0 would keep the loop below from ending.
  RejectIf(step <= 0, "Interval out of bounds.");
  const auto [first, last] = ReadRange(base, hasStep);
  // The saturating sum lets a huge step end the loop instead of overflowing. "10-50/15" gives 10,
  // 25 and 40, so the last bound needn't be hit.
  for (int value = first; value <= last; value = SaturatingAdd(value, step)) values_.push_back(value);
}

CronEntryBase::Range CronEntryBase::ReadRange(std::string_view base, bool hasStep) const {
  if (base == "*") return {minValue_, maxValue_};
  const auto bounds = Split(base, '-');
  const int first = ReadInteger(bounds[0], base);
  if (bounds.size() == 1) {
    RejectIf(first < minValue_, "Value is less than minimum expected.");
    RejectIf(first > maxValue_, "Value is greater than maximum expected.");
    // A single value with a step runs on to the maximum: "5/10" in seconds gives 5, 15, 25, 35, 45
    // and 55.
    return {first, hasStep ? maxValue_ : first};
  }
  const int last = ReadInteger(bounds[1], base);
  RejectIf(first < minValue_, "Minimum value less than expected.");
  RejectIf(last > maxValue_, "Maximum value greater than expected.");
  // Ranges don't wrap, so the hours "22-2" are rejected.
  RejectIf(last < first, "Maximum value less than minimum value.");
  return {first, last};
}

}  // namespace Tavix

/*
 * Keeps pairs of key and row position in one sorted array and answers lookups by binary search.
 */
#include "config/key_index.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace cfg {

template <typename Key>
std::optional<std::size_t> KeyIndex<Key>::Assign(std::vector<Key> keys) {
  entries_.clear();
  entries_.reserve(keys.size());
  for (Key& key : keys) entries_.push_back({std::move(key), entries_.size()});
  // Equal keys are ordered by position, so the entry after the first of a pair is the later row:
  // keys 5, 3, 5 sort to (3,1), (5,0), (5,2), and Assign returns 2.
  std::ranges::sort(entries_, {}, [](const Entry& entry) { return std::tie(entry.key, entry.position); });
  const auto repeat = std::ranges::adjacent_find(entries_, {}, &Entry::key);
  if (repeat == entries_.end()) return std::nullopt;
  return std::next(repeat)->position;
}

template <typename Key>
std::optional<std::size_t> KeyIndex<Key>::Find(const Key& key) const {
  const auto entry = std::ranges::lower_bound(entries_, key, {}, &Entry::key);
  // lower_bound stops at the first entry not below the key, which for an absent key may be a
  // larger one.
  if (entry == entries_.end() || entry->key != key) return std::nullopt;
  return entry->position;
}

template <typename Key>
std::size_t KeyIndex<Key>::At(const Key& key) const {
  if (const auto position = Find(key)) return *position;
  throw std::out_of_range(fmt::format("The table has no row with the key {}", key));
}

template class KeyIndex<int>;
template class KeyIndex<std::string>;

}  // namespace cfg

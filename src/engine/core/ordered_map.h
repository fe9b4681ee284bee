// A map that is walked in the order its keys were first added. Adding or erasing moves entries, as in a vector.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// The entries lie in a vector in the order they were added, and above 16 entries a hash index
// gives each key's position in it. Adding may move the entries, so iterators and pointers to
// values do not outlast it. A key must not be changed through an iterator, since the index would
// not follow.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3} is
    // walked as a = 3, b = 2.
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // An absent key gives the position size(), which is end().
  iterator find(const Key& key) { return begin() + IndexOf(key); }
  const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
  bool contains(const Key& key) const { return find(key) != end(); }

  // The value, or nullptr.
  Value* TryGet(const Key& key) { return const_cast<Value*>(std::as_const(*this).TryGet(key)); }
  const Value* TryGet(const Key& key) const {
    const auto entry = find(key);
    return entry == end() ? nullptr : &entry->second;
  }

  // Returns a copy, so changing the result leaves the map as it was.
  Value GetOr(const Key& key, Value fallback = {}) const {
    const Value* value = TryGet(key);
    return value ? *value : std::move(fallback);
  }

  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(const Key& key) const {
    const Value* value = TryGet(key);
    if (!value) throw std::out_of_range("a key was asked for that the map does not hold");
    return *value;
  }

  // Reading a missing key this way adds it with a default value; TryGet and GetOr leave the map
  // alone.
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // For a key already present, the arguments go unused and its value stays.
    if (const auto entry = find(key); entry != end()) return {entry, false};
    entries_.emplace_back(key, Value(std::forward<Args>(args)...));
    // Up to 16 entries Reindex leaves the index empty. The 17th makes it index them all, and from
    // then on each new key is added singly.
    index_.empty() ? Reindex() : void(index_.emplace(entries_.back().first, size() - 1));
    return {end() - 1, true};
  }

  size_t erase(const Key& key) {
    const auto entry = find(key);
    if (entry == end()) return 0;
    entries_.erase(entry);
    // Entries behind the erased one have moved down by one, so their indexed positions are stale.
    // From 17 entries down to 16 the index is dropped and lookups scan again.
    Reindex();
    return 1;
  }

  void reserve(size_t count) { entries_.reserve(count); }

  void clear() {
    entries_.clear();
    index_.clear();
  }

  // Order counts: the same pairs added in another order compare unequal.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  // Most maps of the game are this small, and searching them beats hashing.
  static constexpr size_t kLargestUnindexed = 16;

  size_t IndexOf(const Key& key) const {
    // An empty index means a small map, not that the key is absent, so the entries are then
    // searched in turn.
    if (!index_.empty()) {
      const auto entry = index_.find(key);
      return entry == index_.end() ? size() : entry->second;
    }
    size_t position = 0;
    while (position < size() && !(entries_[position].first == key)) ++position;
    return position;
  }

  void Reindex() {
    index_.clear();
    if (size() <= kLargestUnindexed) return;
    for (size_t i = 0; i < size(); ++i) index_.emplace(entries_[i].first, i);
  }

  std::vector<value_type> entries_;
  // Positions in entries_, not iterators, so they stay right when the vector reallocates.
  std::unordered_map<Key, size_t> index_;
};

}  // namespace Engine

// Finds a row's position by its key. It is a sorted array, so no choice of keys can make a pack slow to load.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cfg {

template <typename Key>
class KeyIndex {
 public:
  // Indexes keys given in row order. Returns the position of a row that repeats an earlier key, if there is one.
  std::optional<std::size_t> Assign(std::vector<Key> keys);

  std::optional<std::size_t> Find(const Key& key) const;
  // Throws std::out_of_range if the key is absent.
  std::size_t At(const Key& key) const;

 private:
  struct Entry {
    Key key;
    std::size_t position;
  };
  std::vector<Entry> entries_;
};

extern template class KeyIndex<int>;
extern template class KeyIndex<std::string>;

}  // namespace cfg

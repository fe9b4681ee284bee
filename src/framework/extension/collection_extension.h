// Small operations on any standard collection.
#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "framework/namespace.h"

namespace Tavix::ICollectionExtension {

template <class Collection, class T>
bool Contains(const Collection& collection, const T& value) {
  return std::find(std::begin(collection), std::end(collection), value) != std::end(collection);
}

template <class Collection>
bool AddUnique(Collection& collection, const typename Collection::value_type& value) {
  if (Contains(collection, value)) return false;
  collection.insert(collection.end(), value);
  return true;
}

// Removes the first equal element.
template <class Collection>
bool TryRemove(Collection& collection, const typename Collection::value_type& value) {
  const auto found = std::find(collection.begin(), collection.end(), value);
  if (found == collection.end()) return false;
  collection.erase(found);
  return true;
}

// True when empty, or when it holds pointers, handles or optionals and one of them is null.
template <class Collection>
bool IsNullOrIncomplete(const Collection& collection) {
  if constexpr (requires(typename Collection::value_type element) { *element; }) {
    if (std::ranges::any_of(collection, [](const auto& element) { return !element; })) return true;
  }
  return collection.empty();
}

}  // namespace Tavix::ICollectionExtension

namespace Tavix::ListExtension {

// Takes out the last element; an empty list gives the default value.
template <class T>
T Pop(std::vector<T>& list) {
  if (list.empty()) return T{};
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

}  // namespace Tavix::ListExtension

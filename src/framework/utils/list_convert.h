// Maps a sequence to a list.
#pragma once

#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

#include "framework/namespace.h"

namespace Tavix::ListConvert {

template <std::ranges::input_range Objects, class Converter>
auto ConvertAll(Objects&& objects, Converter converter) {
  // Decayed, so a converter that returns a reference gives a list of copies.
  std::vector<std::decay_t<std::invoke_result_t<Converter&, std::ranges::range_reference_t<Objects>>>> results;
  // A member pointer works as the converter too. An empty sequence gives an empty list.
  for (auto&& object : objects) results.push_back(std::invoke(converter, object));
  return results;
}

// The result is a std::vector here as well, not a fixed array.
template <std::ranges::input_range Objects, class Converter>
auto ConvertAllToArray(Objects&& objects, Converter converter) {
  return ConvertAll(objects, std::move(converter));
}

}  // namespace Tavix::ListConvert

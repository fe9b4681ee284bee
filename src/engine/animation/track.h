// One animated value as keyframes. docs/animations.md describes how they are written.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/tween/ease.h"

namespace Engine {

template <class T>
struct Track {
  struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;  // of the way to this key
  };

  explicit operator bool() const { return !keys.empty(); }

  // The first and last values hold outside the keys. Texts, which cannot blend, switch at each key.
  T At(float time, const T& withoutKeys) const {
    if (keys.empty()) return withoutKeys;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if constexpr (!std::same_as<T, std::string>) {
      if (next != keys.end()) {
        return Lerp(last.value, next->value,
                    EaseProvider::Get(next->ease)((time - last.time) / (next->time - last.time)));
      }
    }
    return last.value;
  }

  std::vector<Key> keys;
};

}  // namespace Engine

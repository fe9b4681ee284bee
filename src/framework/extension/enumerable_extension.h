// Operations on any sequence.
#pragma once

#include <iterator>

#include "engine/core/random.h"
#include "framework/extension/collection_extension.h"

namespace Tavix::IEnumerableExtension {

// A fair shuffle that is drawn as it is walked. Each walk copies the sequence anew and gives another order.
template <class View, class Generator>
class ShuffledSequence {
 public:
  // Draws without replacement: the slots from position_ on hold what has not been handed out yet,
  // and drawn_ is the current pick among them.
  class Walk {
   public:
    using value_type = std::ranges::range_value_t<View>;
    using difference_type = std::ptrdiff_t;

    Walk(View& sequence, RandomGenerator& rng) : rng_(&rng) {
      std::ranges::copy(sequence, std::back_inserter(buffer_));
      Draw();
    }

    value_type operator*() const { return buffer_[drawn_]; }
    Walk& operator++() {
      // Moves the element at position_ into the slot just used, so that it can still be drawn.
      // With A B C and C drawn, slot 2 becomes A, and B and A remain.
      buffer_[drawn_] = buffer_[position_++];
      Draw();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return position_ == std::ssize(buffer_); }

   private:
    void Draw() {
      // At the end nothing is left to pick, so the generator is not asked for a number from an
      // empty range.
      if (*this != std::default_sentinel) drawn_ = rng_->Range(position_, static_cast<int>(buffer_.size()));
    }

    std::vector<value_type> buffer_;
    RandomGenerator* rng_;
    int position_ = 0;
    int drawn_ = 0;
  };

  Walk begin() { return {sequence, rng}; }
  std::default_sentinel_t end() const { return {}; }

  View sequence;
  Generator rng;
};

// The generator is held by reference, and so is a sequence passed as an lvalue; both must outlive
// the result.
template <std::ranges::viewable_range Sequence>
ShuffledSequence<std::views::all_t<Sequence>, RandomGenerator&> Shuffle(Sequence&& self, RandomGenerator& rng) {
  return {std::views::all(std::forward<Sequence>(self)), rng};
}

// Keeps the first of equal elements.
template <std::ranges::input_range Sequence>
auto RemoveDuplicates(Sequence&& self) {
  std::vector<std::ranges::range_value_t<Sequence>> distinct;
  for (const auto& element : self) ICollectionExtension::AddUnique(distinct, element);
  return distinct;
}

}  // namespace Tavix::IEnumerableExtension

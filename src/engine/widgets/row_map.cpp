/*
 * Cuts categories of items into rows and converts between rows, items and offsets. StartOf and
 * RowAt share starts_, a list of row starts that PlaceNextRow extends one row at a time and Resize
 * cuts short. The constructor adds rows in item order, which the binary search in RowOfItem
 * depends on.
 */
#include "engine/widgets/row_map.h"

#include <algorithm>
#include <utility>

namespace Engine {

RowMap::RowMap(std::span<const int> itemsPerCategory, const Shape& shape) : gap_(shape.gap) {
  int item = 0;
  int category = 0;
  for (const int count : itemsPerCategory) {
    if (shape.headers) rows_.push_back({item, 0, category, shape.headerSize});
    // Seven items in 3 columns give rows of 3, 3 and 1. An empty category gives no row but its
    // header.
    for (int done = 0; done < count; done += shape.columns) {
      rows_.push_back({item + done, std::min(shape.columns, count - done), category, shape.rowSize});
    }
    item += count;
    ++category;
  }
  for (const Row& row : rows_) sizeSum_ += row.size;
}

float RowMap::Length() const {
  return rows_.empty() ? 0 : static_cast<float>(sizeSum_) + gap_ * static_cast<float>(Count() - 1);
}

float RowMap::StartOf(int row) const {
  while (std::ssize(starts_) <= row) PlaceNextRow();
  return starts_[row];
}

int RowMap::RowAt(float offset) const {
  while (starts_.size() < rows_.size() && (starts_.empty() || starts_.back() <= offset)) PlaceNextRow();
  return std::max(0, static_cast<int>(std::ranges::upper_bound(starts_, offset) - starts_.begin()) - 1);
}

int RowMap::RowOfItem(int item) const {
  // A header has the same firstItem as the row after it. Searching past the last equal entry finds
  // the row that holds the item, not the header.
  const auto after = std::ranges::upper_bound(rows_, item, {}, &Row::firstItem);
  return std::max(0, static_cast<int>(after - rows_.begin()) - 1);
}

void RowMap::Resize(int row, float size) {
  sizeSum_ += size - std::exchange(rows_[row].size, size);
  // A row's size does not affect its own start, so the starts up to and including this row stay.
  if (std::ssize(starts_) > row + 1) starts_.resize(row + 1);
}

void RowMap::PlaceNextRow() const {
  starts_.push_back(starts_.empty() ? 0 : starts_.back() + rows_[starts_.size() - 1].size + gap_);
}

}  // namespace Engine

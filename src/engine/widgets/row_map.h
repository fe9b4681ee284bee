// Where the rows of a recycling list lie along its scrolling axis, and which items each row holds.
#pragma once

#include <span>
#include <vector>

namespace Engine {

class RowMap {
 public:
  struct Row {
    int firstItem = 0;
    int itemCount = 0;  // 0 in a header row.
    int category = 0;
    float size = 0;

    bool IsHeader() const { return itemCount == 0; }
  };

  struct Shape {
    int columns = 1;
    float rowSize = 0;
    bool headers = false;
    float headerSize = 0;
    float gap = 0;
  };

  RowMap() = default;
  // Each category begins a new row. A plain list is one category without a header.
  RowMap(std::span<const int> itemsPerCategory, const Shape& shape);

  int Count() const { return static_cast<int>(rows_.size()); }
  const Row& operator[](int row) const { return rows_[row]; }
  float Length() const;

  float StartOf(int row) const;
  // The last row that starts at or before `offset`, or the first row. Needs a map that is not empty.
  int RowAt(float offset) const;
  int RowOfItem(int item) const;

  void Resize(int row, float size);

 private:
  void PlaceNextRow() const;

  std::vector<Row> rows_;
  float gap_ = 0;
  double sizeSum_ = 0;
  // Worked out only as far down as has been asked for, so resizing a row costs nothing for the rows out of sight.
  mutable std::vector<float> starts_;
};

}  // namespace Engine

// The half of RecyclingList that takes, binds and places cells.
#include "engine/core/global.h"
#include "engine/input/event_system.h"
#include "engine/layout/layout.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace Engine {
namespace {

// Runs before a cell goes back to its pool, so that no press or task begun for one item lives on
// when the cell is bound to another.
void EndUse(SceneObject& cell) {
  Global<EventSystem>().CancelPressesIn(&cell);
  for (const Handle<Component>& component : cell.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
    component->EndTasks();
  }
}

}  // namespace

// Answers whether a row came into view.
bool RecyclingList::ShowRowsInView() {
  if (rows_.Count() == 0) return false;
  const float start = ViewStart();
  const int first = rows_.RowAt(start);
  const int last = rows_.RowAt(start + plannedView_[Index(axis_)]);
  while (!shown_.empty() && shown_.begin()->first < first) HideRow(shown_.begin()->first);
  while (!shown_.empty() && shown_.rbegin()->first > last) HideRow(shown_.rbegin()->first);

  // Counted after the hiding, so that rows leaving the view cannot cancel out rows that come in.
  const size_t before = shown_.size();
  // ShowRow runs binding code, which may ask for a new plan or disable the list, so both are
  // checked again before each row.
  for (int row = first; row <= last && !needsPlan_ && IsActiveAndEnabled(); ++row) {
    if (!shown_.contains(row)) ShowRow(row);
  }
  return shown_.size() != before;
}

void RecyclingList::ShowRow(int row) {
  const RowMap::Row plan = rows_[row];
  const std::shared_ptr<const Source> source = source_;  // Binding may replace it.
  const SceneObject& prototype = plan.IsHeader() ? *header_ : *cell_;
  std::vector<Handle<SceneObject>>& cells = shown_[row];
  // A header has an itemCount of 0 and still takes one cell.
  for (int column = 0; column < std::max(plan.itemCount, 1); ++column) {
    const Handle<SceneObject> cell = (plan.IsHeader() ? headers_ : cells_).Take(prototype, scroll_->Content());
    if (std::ranges::count(made_, cell) == 0) made_.push_back(cell);
    cell->SetName(plan.IsHeader() ? "Header" : std::to_string(plan.firstItem + column));
    PlaceAcross(*cell, plan, column);
    cells.push_back(cell);
  }
  PlaceRow(row);

  // Binding waits until the whole row is taken and placed. The increment happens before bind's
  // body runs, so a bind that throws still uses up its item.
  for (int item = plan.firstItem; const Handle<SceneObject>& cell : cells) {
    Guard([&] {
      plan.IsHeader() ? cell->GetComponentInChildren<Text>()->SetText(source->titles[plan.category])
                      : source->bind(*cell, item++);
      if (Layout::FitSelf(*cell, axis_)) Layout::RebuildNow(cell);
    });
  }
}

void RecyclingList::HideRow(int row) {
  // Taken out of shown_ first, so code that runs while the cells are released already finds the
  // row gone.
  const auto shown = shown_.extract(row);
  for (const Handle<SceneObject>& cell : shown.mapped()) {
    if (cell) EndUse(*cell);
    (rows_[row].IsHeader() ? headers_ : cells_).GiveBack(cell);
  }
}

void RecyclingList::PlaceRow(int row) {
  float start = Leading(padding_, axis_) + rows_.StartOf(row);
  if (centerFew_ && axis_ == Axis::Horizontal) {
    // With a view of 500, padding of 20 in all and rows of 300, the start moves by 90. Longer rows
    // move it by 0.
    start += std::max(0.0F, plannedView_.x - BothSides(padding_, axis_) - rows_.Length()) / 2;
  }
  for (const Handle<SceneObject>& cell : shown_.at(row)) {
    PlaceAlong(cell->Transform(), axis_, start, cell->Transform().Size()[Index(axis_)]);
  }
}

void RecyclingList::PlaceAcross(SceneObject& cell, const RowMap::Row& row, int column) const {
  const Axis across = Across(axis_);
  const RectTransform& prototype = (row.IsHeader() ? *header_ : *cell_).Transform();
  const int columns = row.IsHeader() ? 1 : plannedColumns_;
  const float gap = spacing_[Index(across)];
  // One gap is added because the last column has none after it. With room 320, gap 10 and 3
  // columns the stride is 110 and the share 100, so the last share ends at 320.
  const float stride = (RoomAcross() + gap) / static_cast<float>(columns);
  const float share = stride - gap;

  // A stretched prototype's size delta is its inset.
  const float size = prototype.SizeDelta()[Index(across)] + (IsStretched(prototype, across) ? share : 0);
  const bool centred = centerFew_ && !row.IsHeader() && rows_.Count() == 1;
  // Two items in four columns start (4 - 2) / 2 = 1 slot in.
  const float slot = static_cast<float>(column) + (centred ? static_cast<float>(columns - row.itemCount) / 2 : 0);
  PlaceAlong(cell.Transform(), across, Leading(padding_, across) + stride * slot + (share - size) / 2, size);
}

}  // namespace Engine

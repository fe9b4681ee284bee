/*
 * Changes to the items, the scroll position or the layout all lead to Sync, which brings the cells
 * into line with them. It works in rounds: plan the rows from estimated sizes, measure the rows
 * that are shown, fit the content and offset to the result, then show what is in view. The keys of
 * shown_ are row numbers in rows_, so a new plan has to empty shown_ first. A request made while a
 * sync is running only leaves needsPlan_ or wantedItem_ set for a later round.
 */
#include "engine/widgets/recycling_list.h"

#include <numeric>

#include "engine/widgets/scroll_view.h"

namespace Engine {
namespace {

// For a prototype that has no size until it is filled.
constexpr float kGuessedRowSize = 100;
// Measuring a row can bring another into view; what is left after this many rounds waits for the next frame.
constexpr int kMostRounds = 8;

float EstimatedSize(Handle<SceneObject> prototype, Axis axis) {
  const float size = prototype ? prototype->Transform().SizeDelta()[Index(axis)] : 0;
  return size >= 1 ? size : kGuessedRowSize;
}

}  // namespace

void RecyclingList::OnCreated() {
  for (const Handle<SceneObject>& copied : std::exchange(made_, {})) DestroyImmediate(copied);
  for (const Handle<SceneObject>& prototype : {cell_, Handle<SceneObject>(header_)}) {
    if (prototype) prototype->SetActive(false);
  }
  if (empty_) empty_->SetActive(true);

  scroll_ = GetObject().GetOrAddComponent<ScrollView>();
  axis_ = scroll_->horizontal ? Axis::Horizontal : Axis::Vertical;
  // A view set to scroll both ways ends up scrolling horizontally only.
  scroll_->vertical = !scroll_->horizontal;
  scroll_->Content()->Transform().SetPlacement(ScrollView::ContentPlacement(axis_));
}

void RecyclingList::SetSource(Source source) {
  source_ = std::make_shared<Source>(std::move(source));
  if (empty_) empty_->SetActive(ItemCount() == 0);
  Refresh();
}

void RecyclingList::Refresh() {
  needsPlan_ = true;
  Sync();
}

int RecyclingList::ItemCount() const {
  return std::reduce(source_->counts.begin(), source_->counts.end());
}

void RecyclingList::ScrollTo(int index, float seconds) {
  if (seconds > 0) {
    wantedItem_.reset();
    // The target is a function, so it uses the row sizes known when it is called. It holds a
    // handle and answers 0 once the list is gone.
    scroll_->GlideTo(axis_, [self = Handle(this), index] { return self ? self->OffsetOfItem(index) : 0; }, seconds);
    return;
  }
  scroll_->StopMovement();
  // Stored because Sync returns at once while the list is inactive or already syncing; the wish
  // then stands until a sync can serve it.
  wantedItem_ = index;
  SetDirty();
  Sync();
}

Handle<SceneObject> RecyclingList::CellAt(int index) const {
  const auto shown = shown_.find(rows_.RowOfItem(index));
  if (shown == shown_.end()) return nullptr;
  const RowMap::Row& row = rows_[shown->first];
  // An index that the found row does not cover, as in a header row, gives null and never reaches
  // at().
  const bool isInRow = index >= row.firstItem && index < row.firstItem + row.itemCount;
  return isInRow ? shown->second.at(index - row.firstItem) : nullptr;
}

void RecyclingList::ArrangeChildren(Axis axis) {
  if (axis != Axis::Vertical || !IsActiveAndEnabled()) return;
  Sync();
  // Dropped only after Sync, so this pass still holds the item in place; later syncs follow the
  // anchor and the player can scroll away.
  wantedItem_.reset();
}

void RecyclingList::Sync() {
  // A cell may set new items while it is being bound; they are taken up in the next round.
  if (!IsActiveAndEnabled() || std::exchange(syncing_, true)) return;
  Guard([this] {
    // Taken once, before any row changes, so that all rounds hold the same row still.
    const Anchor anchor = FindAnchor();
    for (int round = 0; round < kMostRounds && IsActiveAndEnabled(); ++round) {
      const bool replan = needsPlan_ || plannedView_ != scroll_->ViewSize();
      if (replan) PlanRows();
      // Measuring comes before fitting, and fitting before showing, so that the rows to show are
      // chosen from the corrected sizes and offset.
      if (MeasureRows() || replan || wantedItem_) FitContent(anchor);
      if (!ShowRowsInView() && !needsPlan_) break;
    }
    // Waits for the last round, so cells given back in one round can be taken again in a later one
    // while still active.
    cells_.HideSpares();
    headers_.HideSpares();
  });
  syncing_ = false;
}

void RecyclingList::PlanRows() {
  while (!shown_.empty()) HideRow(shown_.begin()->first);
  // Cleared before any cell is bound for the new plan, so a request made by a binder is not lost.
  needsPlan_ = false;
  // Must be stored before the columns are counted, since RoomAcross reads it.
  plannedView_ = scroll_->ViewSize();
  const Axis across = Across(axis_);
  plannedColumns_ =
      columns_ > 0 ? columns_ : CountThatFits(RoomAcross(), EstimatedSize(cell_, across), spacing_[Index(across)]);
  rows_ = RowMap(source_->counts, {.columns = plannedColumns_,
                                   .rowSize = EstimatedSize(cell_, axis_),
                                   .headers = header_ && !source_->titles.empty(),
                                   .headerSize = EstimatedSize(header_, axis_),
                                   .gap = spacing_[Index(axis_)]});
}

bool RecyclingList::MeasureRows() {
  bool changed = false;
  for (const auto& [row, cells] : shown_) {
    // Starting at 1 keeps a row whose cells have collapsed from having no length.
    float size = 1;
    for (const Handle<SceneObject>& cell : cells) size = std::max(size, cell->Transform().Size()[Index(axis_)]);
    if (size == rows_[row].size) continue;
    rows_.Resize(row, size);
    changed = true;
  }
  return changed;
}

void RecyclingList::FitContent(Anchor anchor) {
  // The length is set first, because the offset below is clamped to the scroll view's range.
  SetSizeAlong(scroll_->Content()->Transform(), axis_, rows_.Length() + BothSides(padding_, axis_));

  float offset = 0;
  if (wantedItem_) {
    offset = OffsetOfItem(*wantedItem_);
  } else if (rows_.Count() > 0) {
    // Say row 4 started at 400 with the view's start at 380, a distance of -20. If the rows above
    // grow by 50, a leading padding of 10 gives 10 + 450 - 20 = 440 instead of 390, and the row
    // stays put on screen. The min covers a new plan with fewer rows.
    offset = Leading(padding_, axis_) + rows_.StartOf(std::min(anchor.row, rows_.Count() - 1)) + anchor.distance;
  }
  // The offset is left unclamped during a drag, so a pull past the end is not snapped back.
  scroll_->SetOffset(axis_, scroll_->IsDragging() ? offset : std::clamp(offset, 0.0F, scroll_->Range(axis_)));
  for (const auto& [row, cells] : shown_) PlaceRow(row);
}

RecyclingList::Anchor RecyclingList::FindAnchor() const {
  const float start = ViewStart();
  if (rows_.Count() == 0) return {0, start};
  int row = rows_.RowAt(start);
  // The row cut by the view's edge may be one whose size is still a guess.
  if (rows_.StartOf(row) < start && row + 1 < rows_.Count()) ++row;
  return {row, start - rows_.StartOf(row)};
}

float RecyclingList::ViewStart() const {
  return scroll_->Offset(axis_) - Leading(padding_, axis_);
}

float RecyclingList::OffsetOfItem(int index) const {
  if (rows_.Count() == 0) return 0;
  int row = rows_.RowOfItem(index);
  // A header directly above the item's row is brought into view with it.
  if (row > 0 && rows_[row - 1].IsHeader()) --row;
  // The leading padding is left out, so the row comes to rest that far inside the view's edge.
  return std::clamp(rows_.StartOf(row), 0.0F, scroll_->Range(axis_));
}

float RecyclingList::RoomAcross() const {
  return plannedView_[Index(Across(axis_))] - BothSides(padding_, Across(axis_));
}

}  // namespace Engine

// A scrolling list or grid that makes only the cells in view, by copying a prototype, and reuses them.
//
//   list->SetItems<RechargeItem>(rows);  // calls RechargeItem::UpdateViews(row) or UpdateViews(row, index)
//   list->SetItems<RechargeItem>(rows, [this](RechargeItem& cell, const Row& row) { ... });
//
// It sits beside a ScrollView, and runs sideways when that scrolls horizontally. A row is as long as its longest
// cell is after binding, so a cell may resize itself or carry a ContentSizeFitter. Across the list the room is divided
// evenly among the columns: a cell anchored to stretch fills its share, any other is centred in it.
//
// Before a cell is bound again a press held on it ends, and so do the tasks of its components. A cell's object is
// named after its item's index.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "engine/layout/layout_controller.h"
#include "engine/widgets/cell_pool.h"
#include "engine/widgets/list_category.h"
#include "engine/widgets/row_map.h"

namespace Engine {

class ScrollView;

// The binder of a list that is given none.
struct CallUpdateViews {
  template <class Cell, class Item>
  void operator()(Cell& cell, const Item& item, int index) const {
    if constexpr (requires { cell.UpdateViews(item, index); }) {
      cell.UpdateViews(item, index);
    } else {
      cell.UpdateViews(item);
    }
  }
};

class RecyclingList : public LayoutController {
 public:
  // Keeps a copy of the items, and the scroll position as far as the new length allows. `Cell` is a component on or in
  // the prototype; `bind` takes (cell, item) or (cell, item, index).
  template <class Cell, std::ranges::range Items, class Bind = CallUpdateViews>
  void SetItems(const Items& items, Bind bind = {}) {
    std::vector<std::ranges::range_value_t<Items>> copy(std::ranges::begin(items), std::ranges::end(items));
    std::vector counts{static_cast<int>(copy.size())};
    SetSource({std::move(counts), {}, MakeBinder<Cell>(std::move(copy), std::move(bind))});
  }

  // Each category begins a row, under a copy of the `header` prototype whose first Text shows its name. An item's
  // index counts through all categories.
  template <class Cell, class Item, class Bind = CallUpdateViews>
  void SetCategories(const std::vector<ListCategory<Item>>& categories, Bind bind = {}) {
    Source source;
    std::vector<Item> all;
    for (const auto& [name, items] : categories) {
      source.titles.push_back(name);
      source.counts.push_back(static_cast<int>(items.size()));
      all.insert(all.end(), items.begin(), items.end());
    }
    source.bind = MakeBinder<Cell>(std::move(all), std::move(bind));
    SetSource(std::move(source));
  }

  void Clear() { SetSource({}); }
  // Binds the cells in view again, to the same items.
  void Refresh();
  int ItemCount() const;

  // Brings the item's row to the start of the view, or as near as the list's end allows.
  void ScrollTo(int index, float seconds = 0);

  // Null when the item is out of view.
  Handle<SceneObject> CellAt(int index) const;

  template <class Cell>
  Handle<Cell> CellAt(int index) const {
    const Handle<SceneObject> cell = CellAt(index);
    return cell ? cell->GetComponentInChildren<Cell>(Search::IncludeInactive) : nullptr;
  }

  // In item order.
  template <class Cell>
  std::vector<Handle<Cell>> VisibleCells() const {
    std::vector<Handle<Cell>> cells;
    for (const auto& [row, objects] : shown_) {
      for (int i = 0; i < rows_[row].itemCount; ++i) cells.push_back(CellAt<Cell>(rows_[row].firstItem + i));
    }
    return cells;
  }

  Handle<ScrollView> GetScrollView() const { return scroll_; }
  void ArrangeChildren(Axis axis) override;

  MORVATH_COMPONENT(LayoutController, cell_, header_, empty_, columns_, spacing_, padding_, centerFew_, made_)

 private:
  using Binder = std::function<void(SceneObject& cell, int index)>;

  struct Source {
    std::vector<int> counts;          // for each category
    std::vector<std::string> titles;  // empty in a plain list
    Binder bind;
  };

  template <class Cell, class Item, class Bind>
  static Binder MakeBinder(std::vector<Item> items, Bind bind) {
    return [items = std::move(items), bind = std::move(bind)](SceneObject& object, int index) {
      Cell& cell = *object.GetComponentInChildren<Cell>(Search::IncludeInactive);
      if constexpr (std::is_invocable_v<const Bind&, Cell&, const Item&, int>) {
        bind(cell, items[index], index);
      } else {
        bind(cell, items[index]);
      }
    };
  }

  // A row that keeps its place in the view while those before it change their size.
  struct Anchor {
    int row = 0;
    float distance = 0;  // from the row's start to the view's
  };

  void OnCreated() override;
  void OnLateUpdate() override { Sync(); }

  void SetSource(Source source);
  void Sync();
  void PlanRows();
  bool MeasureRows();
  void FitContent(Anchor anchor);
  bool ShowRowsInView();
  void ShowRow(int row);
  void HideRow(int row);
  void PlaceRow(int row);
  void PlaceAcross(SceneObject& cell, const RowMap::Row& row, int column) const;
  Anchor FindAnchor() const;
  float ViewStart() const;
  float OffsetOfItem(int index) const;
  float RoomAcross() const;

  Handle<SceneObject> cell_;
  OptionalHandle<SceneObject> header_;
  OptionalHandle<SceneObject> empty_;  // shown exactly when there are no items
  int columns_ = 1;                    // 0: as many as fit
  Vec2 spacing_;
  Edges padding_;
  bool centerFew_ = false;                 // Items that do not fill one row are centred.
  std::vector<Handle<SceneObject>> made_;  // listed so that a copy of the list can drop the cells copied with it

  std::shared_ptr<const Source> source_ = std::make_shared<Source>();
  RowMap rows_;
  std::map<int, std::vector<Handle<SceneObject>>> shown_;  // by row
  CellPool cells_;
  CellPool headers_;
  Handle<ScrollView> scroll_;
  Axis axis_ = Axis::Vertical;
  int plannedColumns_ = 1;
  Vec2 plannedView_;
  std::optional<int> wantedItem_;  // held at the start of the view until the next layout pass has settled its size
  bool needsPlan_ = true;
  bool syncing_ = false;
};

}  // namespace Engine

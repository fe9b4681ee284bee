#include "ui/components/cell_group.h"

#include "engine/scene/loose_path.h"

namespace Tavix {

void CellGroup::SetCount(size_t count) {
  count_ = count;
  while (cells_.size() < count) {
    cells_.push_back(cell->Clone(&GetObject()));
    if (!numberedAs.empty()) cells_.back()->SetName(NumberedName(numberedAs, cells_.size() - 1));
  }
  for (size_t i = 0; i < cells_.size(); ++i) {
    // What a cell was still doing for its last item must not touch the next.
    for (const Handle<Component>& component : cells_[i]->Components()) component->EndTasks();
    cells_[i]->SetActive(i < count);
  }
}

}  // namespace Tavix

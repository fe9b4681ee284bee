/*
 * Returned cells wait in two queues, and Take tries the still active ones before the hidden ones
 * and clones only when neither has a live cell.
 */
#include "engine/widgets/cell_pool.h"

#include <utility>

namespace Engine {

Handle<SceneObject> CellPool::Take(const SceneObject& prototype, Handle<SceneObject> parent) {
  Handle<SceneObject> cell;
  for (auto* spares : {&justReturned_, &hidden_}) {
    // The pop follows the copy, so the cell taken leaves its queue, and dead handles are dropped
    // on the way.
    for (; !cell && !spares->empty(); spares->pop_front()) cell = spares->front();
  }
  if (!cell) cell = prototype.Clone(parent);
  cell->SetActive(true);
  return cell;
}

void CellPool::HideSpares() {
  for (const Handle<SceneObject>& cell : std::exchange(justReturned_, {})) {
    if (!cell) continue;
    cell->SetName("Spare");
    cell->SetActive(false);
    hidden_.push_back(cell);
  }
}

}  // namespace Engine

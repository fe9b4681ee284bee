/*
 * Owns the objects in a table of slots that handles look up by slot and generation. Destruction
 * has two steps: DestroyObjectNow runs the object's hook, ends its life and frees its slot, which
 * turns its handles null, and the memory then waits in the Graveyard until FreeRemains. Delayed
 * destruction queues there too, until DestroyDoomedObjects finds it due.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

[[clang::no_destroy]] constinit std::vector<uint32_t> freeSlots;
constinit uint32_t lastGeneration = 0;

struct Doomed {
  Handle<Object> object;
  double time;
};

struct Graveyard {
  std::vector<Doomed> doomed;
  std::vector<std::unique_ptr<Object>> remains;
};

std::vector<Doomed> TakeDue(std::vector<Doomed>& doomed) {
  // Entries still waiting move to the front in their order. One doomed with no delay has a time
  // equal to the present, so it is due in the same frame.
  const auto rest =
      std::ranges::stable_partition(doomed, [](const Doomed& entry) { return entry.time > Time::Game(); });
  std::vector<Doomed> due(rest.begin(), rest.end());
  doomed.erase(rest.begin(), rest.end());
  return due;
}

void FreeRemains() {
  // A destructor may destroy further objects.
  while (!Global<Graveyard>().remains.empty()) std::exchange(Global<Graveyard>().remains, {}).clear();
}

}  // namespace

void DestroyObjectNow(Object& object) {
  // Stops a second destruction that the object's own hook sets off.
  if (std::exchange(object.beingDestroyed_, true)) return;
  Guard([&] { object.Dismantle(); });
  object.EndLife();
  // Looked up only after Dismantle, because a hook that makes objects may grow the table and move
  // its slots.
  Detail::ObjectSlot& slot = Detail::objectSlots[object.id_.slot];
  slot.generation = 0;
  freeSlots.push_back(object.id_.slot);
  Global<Graveyard>().remains.push_back(std::move(slot.object));
}

void Destroy(Handle<Object> object, float delay) {
  if (object) Global<Graveyard>().doomed.push_back({object, Time::Game() + delay});
}

void DestroyImmediate(Handle<Object> object) {
  if (object) DestroyObjectNow(*object);
}

namespace Detail {

[[clang::no_destroy]] constinit std::vector<ObjectSlot> objectSlots;

void ThrowNullReference(TypeId type) {
  throw NullReferenceError(fmt::format("a {} was used that is missing or destroyed", type.Name()));
}

void Adopt(std::unique_ptr<Object> object) {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(objectSlots.size()));
    objectSlots.emplace_back();
  }
  // Counting begins at 1, which leaves generation 0 to null handles and free slots.
  const ObjectId id{freeSlots.back(), ++lastGeneration};
  freeSlots.pop_back();
  object->id_ = id;
  objectSlots[id.slot] = {std::move(object), id.generation};
}

void DestroyDoomedObjects() {
  // Due entries leave the queue before any hook runs, so hooks may doom more objects. Those
  // already due go in the next round of this loop. An object doomed twice is a null handle the
  // second time and is skipped.
  for (auto due = TakeDue(Global<Graveyard>().doomed); !due.empty(); due = TakeDue(Global<Graveyard>().doomed)) {
    for (const Doomed& entry : due) DestroyImmediate(entry.object);
  }
  FreeRemains();
}

void DestroyAllObjects() {
  // Some slot is still in use. Hooks and destructors may make new objects, so the sweep repeats
  // until all slots are free.
  while (freeSlots.size() < objectSlots.size()) {
    // Oldest first, so that a parent takes its children and components along in their usual order.
    std::vector<Handle<Object>> objects;
    for (const ObjectSlot& slot : objectSlots) {
      if (slot.object) objects.emplace_back(slot.object.get());
    }
    std::ranges::sort(objects, {}, [](const Handle<Object>& object) { return object.Id().generation; });
    // Handles are held instead of pointers because destroying one object may destroy others later
    // in the list.
    for (const Handle<Object>& object : objects) DestroyImmediate(object);
    FreeRemains();
  }
  FreeRemains();
}

}  // namespace Detail
}  // namespace Engine

/*
 * Builds the container once: the root's Init registers the members, the patch may replace some,
 * then the queued models and after them the queued systems get their Init. Commands and queries
 * are linked to the container just before they run.
 */
#include "framework/architecture/architecture.h"

#include <algorithm>

#include "engine/core/object.h"

namespace Tavix {
namespace {

struct CurrentRoot {
  IArchitecture* root = nullptr;
  LifeWatch life;
};

}  // namespace

IArchitecture* IArchitecture::Current() {
  const CurrentRoot& current = Global<CurrentRoot>();
  // The root is a bare pointer, so its life is checked before it is handed out.
  return current.life.HasEnded() ? nullptr : current.root;
}

void IArchitecture::MakeSureArchitecture(const std::function<void()>& patch) {
  if (std::exchange(buildBegun_, true)) return;
  // Set before Init, so that lookups through Current already work during the build.
  Global<CurrentRoot>() = {this, life_.Watch()};
  Init();
  patch();
  for (Queue* queue : {&models_, &systems_}) {
    // By index, because an Init may register more.
    for (size_t i = 0; i < queue->size(); ++i) (*queue)[i]->Init();
  }
  models_.clear();
  systems_.clear();
  hasInit_ = true;
}

void IArchitecture::Link(std::shared_ptr<ArchitectureMember> member, Queue& queue) {
  member->SetArchitecture(this);
  if (hasInit_) {
    member->Init();
  } else if (std::ranges::find(queue, member) == queue.end()) {
    // An object registered under two types during the build is queued once.
    queue.push_back(std::move(member));
  }
}

void IArchitecture::ExecuteCommand(ICommand& command) {
  command.SetArchitecture(this);
  command.Execute();
}

void IArchitecture::ExecuteQuery(QueryBase& query, const std::function<void()>& execute) {
  query.SetArchitecture(this);
  execute();
}

void ThrowNotRegistered(TypeId type) {
  throw NullReferenceError(fmt::format("{} is not registered", type.FullName()));
}

}  // namespace Tavix

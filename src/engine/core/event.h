// A list of handlers called in the order they were added. The list is replaced on every change and read once for each
// call, so a handler added during a call first runs in the next, and one removed during it still runs.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/log.h"

namespace Engine {

template <class... Args>
class Event {
 public:
  using Handler = Action<Args...>;

  // A handler added twice runs twice. Those whose owner has ended are dropped on the way.
  void Add(Handler handler) {
    auto next = std::make_shared<List>();
    if (handlers_) std::ranges::copy_if(*handlers_, std::back_inserter(*next), &Handler::operator bool);
    if (handler) next->push_back(std::move(handler));
    handlers_ = std::move(next);
  }

  // Removes the latest equal handler; answers whether there was one.
  bool Remove(const Handler& handler) {
    if (!Contains(handler)) return false;
    auto next = std::make_shared<List>(*handlers_);
    next->erase(std::prev(std::find(next->rbegin(), next->rend(), handler).base()));
    handlers_ = std::move(next);
    return true;
  }

  // Makes `handler` the only one.
  void Set(Handler handler) {
    Clear();
    Add(std::move(handler));
  }

  void Clear() { handlers_.reset(); }

  bool Contains(const Handler& handler) const {
    return handlers_ && std::find(handlers_->begin(), handlers_->end(), handler) != handlers_->end();
  }
  size_t Count() const { return handlers_ ? std::ranges::count_if(*handlers_, &Handler::operator bool) : 0; }
  bool IsEmpty() const { return Count() == 0; }

  // An error in a handler ends the pass and reaches the caller.
  void Invoke(Args... args) const {
    const auto handlers = handlers_;
    if (!handlers) return;
    for (const Handler& handler : *handlers) handler(args...);
  }

  // An error in a handler is logged, and the others still run.
  void InvokeGuarded(Args... args) const {
    const auto handlers = handlers_;
    if (!handlers) return;
    for (const Handler& handler : *handlers) Guard([&] { handler(args...); });
  }

 private:
  using List = std::vector<Handler>;
  std::shared_ptr<const List> handlers_;
};

}  // namespace Engine

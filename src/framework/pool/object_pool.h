// Keeps items that were made once and hands them out again, the longest idle first. It never resets an item.
#pragma once

#include <deque>
#include <functional>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/type_id.h"
#include "framework/namespace.h"

namespace Tavix {

class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  virtual int TotalCount() const = 0;
  virtual int UsedCount() const = 0;
};

// T refers to an item: a shared pointer or a handle.
template <class T>
class ObjectPool : public IObjectPool {
 public:
  using Factory = std::function<T()>;

  // The factory gives a new item every time.
  explicit ObjectPool(Factory createFunc, int capacity = 0) : createFunc_(std::move(createFunc)) { WarmPool(capacity); }

  int TotalCount() const final { return static_cast<int>(used_.size()); }
  int UsedCount() const final { return TotalCount() - static_cast<int>(idle_.size()); }

  // Items that are handed out count too.
  void WarmPool(int capacity) {
    while (TotalCount() < capacity) CreateItem();
  }

  T Spawn() {
    if (idle_.empty()) CreateItem();
    const T item = idle_.front();
    idle_.pop_front();
    used_[item] = true;
    return item;
  }

  // An item that is unknown or already idle gives a warning and changes nothing.
  void Recycle(const T& item) {
    const auto found = used_.find(item);
    if (found == used_.end()) {
      Log::Warning("This object pool does not contain the item provided: {}", item ? Describe(item) : "");
    } else if (!std::exchange(found->second, false)) {
      Log::Warning("The item is already in its object pool: {}", Describe(item));
    } else {
      idle_.push_back(item);
      OnRecycled(item);
    }
  }

  // Items that are handed out live on, unknown to the pool.
  virtual void Clear() {
    idle_.clear();
    used_.clear();
  }

 protected:
  virtual void OnRecycled(const T& /*item*/) {}
  virtual std::string Describe(const T& item) const { return std::string(TypeId::Of<decltype(*item)>().FullName()); }

  void Forget(const T& item) {
    if (used_.erase(item) > 0) std::erase(idle_, item);
  }

 private:
  void CreateItem() {
    const T item = createFunc_();
    if (!item || !used_.emplace(item, false).second)
      throw std::invalid_argument("A pool's factory must make a new item");
    idle_.push_back(item);
  }

  Factory createFunc_;
  std::unordered_map<T, bool> used_;  // every item the pool knows, and whether it is handed out
  std::deque<T> idle_;
};

}  // namespace Tavix

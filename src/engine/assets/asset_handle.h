// The handle of a load that may still be running. Copies, also those of another type, share the one operation.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Engine {

enum class LoadStatus { Running, Succeeded, Failed };

// What the handles of one load share. Only those who run a load touch it.
struct LoadOperation {
  // An error text makes it a failure.
  void Complete(Handle<Object> loaded, std::string errorText = {});
  void Release();

  LoadStatus status = LoadStatus::Running;
  Handle<Object> result;
  std::string error;
  std::exception_ptr exception;  // thrown to whoever awaits the operation
  bool released = false;
  Event<> onCompleted;
  Action<> onReleased;  // runs once the operation is both complete and released
};

template <class T = Object>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<LoadOperation> operation) : operation_(std::move(operation)) {}

  // A view of the same load. Its result is null unless the loaded object is a T.
  template <class U>
  AssetHandle(const AssetHandle<U>& other) : operation_(other.operation_) {}

  static AssetHandle Completed(Handle<T> result, std::string error = {}) {
    const auto operation = std::make_shared<LoadOperation>();
    operation->Complete(result, std::move(error));
    return AssetHandle(operation);
  }

  bool IsValid() const { return operation_ && !operation_->released; }
  LoadStatus Status() const { return operation_ ? operation_->status : LoadStatus::Failed; }
  bool IsDone() const { return Status() != LoadStatus::Running; }
  float PercentComplete() const { return IsDone() ? 1 : 0; }
  std::string Error() const { return operation_ ? operation_->error : std::string(); }
  // Null until the load is done, and after a failure.
  Handle<T> Result() const { return operation_ ? operation_->result.template As<T>() : nullptr; }

  // Runs `callback` when the load is done; inside this call when it is done already.
  void OnCompleted(Action<> callback) const { IsDone() ? callback() : operation_->onCompleted.Add(callback); }

  // Ends with the load, whatever its outcome.
  Task<> WhenDone() const {
    const TaskSource<> done;
    OnCompleted([done] { done.SetResult(); });
    return done.GetTask();
  }

  // Gives up the asset. A running load still finishes for its waiters, whose result then lasts for that frame.
  void Release() const {
    if (operation_) operation_->Release();
  }

  // A handle that runs `next` once this load is done, and then completes as the handle that it returns.
  template <class U>
  AssetHandle<U> Then(std::function<AssetHandle<U>(AssetHandle)> next) const {
    const auto chained = std::make_shared<LoadOperation>();
    Follow<U>(*this, std::move(next), chained);
    return AssetHandle<U>(chained);
  }

  // A failed load gives null. Only an exception from a chained step is thrown.
  Task<Handle<T>> operator co_await() const { return Await(*this); }

  bool operator==(const AssetHandle&) const = default;

 private:
  template <class U>
  friend class AssetHandle;

  static Task<Handle<T>> Await(AssetHandle handle) {
    co_await handle.WhenDone();
    if (handle.operation_ && handle.operation_->exception) std::rethrow_exception(handle.operation_->exception);
    co_return handle.Result();
  }

  template <class U>
  static Task<> Follow(AssetHandle first, std::function<AssetHandle<U>(AssetHandle)> next,
                       std::shared_ptr<LoadOperation> chained) {
    try {
      co_await first;
      const AssetHandle<U> second = next(first);
      const Handle<U> result = co_await second;
      chained->Complete(result, second.Error());
    } catch (const std::exception& error) {
      chained->exception = std::current_exception();
      chained->Complete(nullptr, error.what());
    }
  }

  std::shared_ptr<LoadOperation> operation_;
};

}  // namespace Engine

#include "framework/manager/coroutine_manager.h"

namespace Tavix {
namespace {

// A task's error is logged when it is dropped, and one kept under an id is not.
Routine LoggingErrors(Routine routine) {
  try {
    co_await std::move(routine);
  } catch (...) {
    Log::Exception();
  }
}

}  // namespace

Task<> CoroutineManager::StartCoroutineById(Routine routine, const std::string& id) {
  const Task<> started = StartCoroutine(LoggingErrors(std::move(routine)));
  std::exchange(routinesById_[id], started).Cancel();
  return started;
}

void CoroutineManager::StopCoroutineById(const std::string& id) {
  if (const auto entry = routinesById_.extract(id)) {
    entry.mapped().Cancel();
  } else {
    Log::Warning("未找到协程: '{}'", id);
  }
}

}  // namespace Tavix

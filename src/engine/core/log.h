// The diagnostic log, and the boundary at which an exception becomes a log entry. Safe on any thread.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

// Thrown into a task whose awaited task ended with its owner. It is no failure, so it is never logged, and it is no
// std::exception, so error handlers let it pass.
struct TaskCancelled {};

namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

void Exception(const std::exception_ptr& error = std::current_exception());

// Entries below this level stay off the console. Listeners get them all.
void SetConsoleLevel(LogLevel level);

// Receives every entry for as long as it exists. The callback must not log.
class Listener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;
  explicit Listener(Callback callback);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  Callback callback_;
};

}  // namespace Log

// Runs `work`; an error it throws is logged and the game goes on. Answers whether it ran to its end.
template <class Work>
bool Guard(Work&& work) {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    Log::Exception();
    return false;
  }
}

}  // namespace Engine

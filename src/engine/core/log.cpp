#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

// The log outlives every run of the game, so it is no Global.
struct Output {
  Output() { console.set_pattern("%H:%M:%S %^%l%$: %v"); }

  std::mutex mutex;
  spdlog::logger console{"morvath", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::vector<const Listener::Callback*> listeners;
};

Output& TheOutput() {
  [[clang::no_destroy]] static Output output;
  return output;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  output.console.log(ConsoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
  for (const Listener::Callback* listener : output.listeners) (*listener)(level, message);
}

void Exception(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    return;
  } catch (const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
  } catch (...) {
    Write(LogLevel::Exception, "an error of an unknown kind");
  }
}

void SetConsoleLevel(LogLevel level) {
  TheOutput().console.set_level(ConsoleLevel(level));
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().listeners.push_back(&callback_);
}

Listener::~Listener() {
  const std::scoped_lock lock(TheOutput().mutex);
  std::erase(TheOutput().listeners, &callback_);
}

}  // namespace Engine::Log

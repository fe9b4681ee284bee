#include "engine/core/log.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <chrono>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

// The time of day in UTC, reckoned here. The library's own stamps ask the C library for the local time, which opens
// whatever TZ names: a pipe there would hold the first line of the log, and with it the start, for good.
class UtcStamp : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& message, const std::tm&, spdlog::memory_buf_t& out) override {
    using namespace std::chrono;
    const auto sinceMidnight = floor<seconds>(message.time) - floor<days>(message.time);
    const hh_mm_ss<seconds> time(sinceMidnight);
    fmt::format_to(std::back_inserter(out), "{:02}:{:02}:{:02}Z", time.hours().count(), time.minutes().count(),
                   time.seconds().count());
  }
  std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<UtcStamp>(); }
};

// The log outlives every run of the game, so it is no Global.
struct Output {
  Output() {
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<UtcStamp>('*').set_pattern("%* %^%l%$: %v");
    console.set_formatter(std::move(formatter));
  }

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

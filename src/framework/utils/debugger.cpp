/*
 * Sends each message to the engine's log at the level its function stands for, through one shared
 * Write.
 */
#include "framework/utils/debugger.h"

namespace Tavix::Debugger {
namespace {

void Write(LogLevel level, std::string_view message, Context context) {
  // With a context at A/B, the message Lost is logged as Lost (A/B).
  Engine::Log::Write(level, context ? fmt::format("{} ({})", message, context->Path()) : std::string(message));
}

}  // namespace

void Log(std::string_view message, Context context) {
  Write(LogLevel::Info, message, context);
}

void LogWarning(std::string_view message, Context context) {
  Write(LogLevel::Warning, message, context);
}

void LogError(std::string_view message, Context context) {
  Write(LogLevel::Error, message, context);
}

void LogException(const std::exception& exception, Context context) {
  // Only the text of what() is logged, not the exception's type.
  Write(LogLevel::Exception, exception.what(), context);
}

}  // namespace Tavix::Debugger

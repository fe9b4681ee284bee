// A facade over the log. A context is the scene object that the message is about.
#pragma once

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/format/pattern.h"
#include "engine/scene/scene_object.h"
#include "framework/components/space.h"

namespace Tavix::Debugger {

using Context = Handle<SceneObject>;

void Log(std::string_view message, Context context = nullptr);
void LogWarning(std::string_view message, Context context = nullptr);
void LogError(std::string_view message, Context context = nullptr);
void LogException(const std::exception& exception, Context context = nullptr);

// The formats are those of FormatPattern.
void LogFormat(Context context, std::string_view format, const auto&... args) {
  Log(FormatPattern(format, args...), context);
}
void LogFormat(std::string_view format, const auto&... args) {
  Log(FormatPattern(format, args...));
}
void LogWarningFormat(Context context, std::string_view format, const auto&... args) {
  LogWarning(FormatPattern(format, args...), context);
}
void LogWarningFormat(std::string_view format, const auto&... args) {
  LogWarning(FormatPattern(format, args...));
}
void LogErrorFormat(Context context, std::string_view format, const auto&... args) {
  LogError(FormatPattern(format, args...), context);
}
void LogErrorFormat(std::string_view format, const auto&... args) {
  LogError(FormatPattern(format, args...));
}

// The game has no editor to pause or draw in, and its assertions are compiled out, so these do nothing.
inline void Break() {}
inline void ClearDeveloperConsole() {}
inline void DrawLine(Vec3 /*start*/, Vec3 /*end*/, Color, float /*duration*/ = 0, bool /*depthTest*/ = true) {}
inline void DrawRay(Vec3 /*start*/, Vec3 /*dir*/, Color, float /*duration*/ = 0, bool /*depthTest*/ = true) {}
void Assert(bool /*condition*/, const auto&...) {}
void AssertFormat(bool /*condition*/, const auto&...) {}
void LogAssertion(const auto&...) {}
void LogAssertionFormat(const auto&...) {}

}  // namespace Tavix::Debugger

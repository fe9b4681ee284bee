// What a host platform may add to the game. The desktop has no screen recorder and no club button.
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/geometry.h"
#include "framework/namespace.h"

namespace Tavix::PluginBridgeService {

inline std::string GetChannel() {
  return "desktop";
}

inline bool SupportRecord() {
  return false;
}
inline void StartRecord(Action<> /*onShare*/, int /*maxSeconds*/) {}
inline void StopRecord(Action<> /*onShare*/) {}

inline void CreateWXGameClubButton(Vec2 /*worldPosition*/, float /*size*/) {}
inline void ShowWXGameClubButton() {}
inline void HideWXGameClubButton() {}

}  // namespace Tavix::PluginBridgeService

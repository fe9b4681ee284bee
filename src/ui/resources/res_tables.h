// The resource manager's state, shared by its source files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "ui/resources/res_manager.h"

namespace Tavix::ResManager {

struct SpriteInfo {
  std::string name;
  Handle<Sprite> sprite;
};

using HandleTable = std::map<std::string, AssetHandle<>>;

struct ResTables {
  static ResTables& Get() { return Global<ResTables>(); }

  HandleTable loading;
  HandleTable loaded;  // failed loads too
  std::map<std::string, std::vector<Handle<SceneObject>>> instances;
  std::map<Handle<Template>, Handle<SceneObject>> prototypes;  // for the component forms
  std::map<std::string, std::vector<SpriteInfo>> atlasSprites;
  bool autoRelease = true;
  Event<std::string, AssetHandle<>> onAssetLoaded;
  Event<std::string> onAssetUnloaded;
};

}  // namespace Tavix::ResManager

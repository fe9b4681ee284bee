/*
 * Fills the settings from their YAML asset in the constructor of a derived type, so that Global
 * can build them without arguments.
 */
#include "ui/core/ui_setting.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/core/global.h"
#include "engine/core/read_value.h"

namespace Tavix {

namespace {

struct LoadedSetting : UISetting {
  LoadedSetting() { ReadValue<UISetting>(Assets::Get<TextAsset>("UISetting")->ParseYaml(), *this); }
};

}  // namespace

const UISetting& UISetting::Instance() {
  return Global<LoadedSetting>();
}

}  // namespace Tavix

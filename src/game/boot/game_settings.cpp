/*
 * Builds the settings in two layers, the shipped asset first and an optional YAML file over it.
 */
#include "game/boot/game_settings.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/core/read_value.h"
#include "engine/core/runtime.h"

namespace Game {

GameSettings GameSettings::Load(const std::filesystem::path& overrides) {
  const Handle<TextAsset> shipped = Assets::Get<TextAsset>("GameSetting");
  if (!shipped) throw DataError(fmt::format("{}: the game's data is missing", Application::DataFolder().string()));
  auto settings = ReadAs<GameSettings>(shipped->ParseYaml());
  // Reads into the object already filled, so where both name a field, this file's value stays.
  if (!overrides.empty()) ReadValue(DataNode::Load(overrides), settings);
  return settings;
}

}  // namespace Game

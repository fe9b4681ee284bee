/*
 * Finds a file by address and wraps it in an asset that reads it whole when made.
 */
#include "engine/assets/text_asset.h"

#include "engine/assets/assets.h"

namespace Engine {

Handle<TextAsset> TextAsset::LoadAsset(std::string_view address) {
  const AssetFile* file = Assets::FindFile({"", "settings", "texts", "theme"}, address);
  return file ? MakeObject<TextAsset>(*file) : nullptr;
}

}  // namespace Engine

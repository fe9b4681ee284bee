/*
 * Turns an address into a clip by finding its file under "sounds"; an address that matches no file
 * gives a null handle.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"

namespace Engine {

Handle<AudioClip> AudioClip::LoadAsset(std::string_view address) {
  const AssetFile* file = Assets::FindFile({"sounds"}, address);
  return file ? MakeObject<AudioClip>(std::string(file->BaseName()), SoundData::FromFile(file->path)) : nullptr;
}

Handle<AudioClip> AudioClip::FromAddress(std::string_view address) {
  return Assets::Get<AudioClip>(address);
}

}  // namespace Engine

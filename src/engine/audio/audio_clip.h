// A named sound as an asset. A source that plays it keeps its data, so it may be destroyed at any time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_data.h"
#include "engine/core/object.h"

namespace Engine {

class AudioClip : public Object {
 public:
  AudioClip(std::string name, std::shared_ptr<const SoundData> data) : name_(std::move(name)), data_(std::move(data)) {}

  // The extension of an address such as "SFX/Win.mp3" is only part of the name.
  static Handle<AudioClip> LoadAsset(std::string_view address);
  static Handle<AudioClip> FromAddress(std::string_view address);

  const std::string& Name() const { return name_; }
  float Length() const { return data_->Seconds(); }
  const std::shared_ptr<const SoundData>& Data() const { return data_; }

 private:
  std::string name_;
  std::shared_ptr<const SoundData> data_;
};

}  // namespace Engine

// The record of one live sound effect, on its pooled object.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "framework/namespace.h"

namespace Tavix {

class SoundEffect : public Component {
 public:
  float PlaybackPosition() const { return Source->Position(); }
  float NormalizedTime() const { return Time / Duration; }

  Handle<AudioSource> Source;
  // Of the clip, which may be unloaded while it plays.
  std::string ClipName;
  float Length = 0;

  float OriginalVolume = 1;  // relative to the effects volume
  float Duration = 0;
  float Time = 0;  // seconds left; infinite for an endless effect
  bool Singleton = false;
  Action<> Callback;
};

}  // namespace Tavix

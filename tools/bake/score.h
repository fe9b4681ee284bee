// A piece of music or a sound effect, read from its YAML source. docs/assets.md describes the notation.
#pragma once

#include <map>

#include "files.h"

namespace Bake {

// Each voice is a list of sox effect chains that sound together.
using Voices = std::map<std::string, std::vector<std::string>>;

Voices ReadVoices(const fs::path& file);

struct Score {
  // One chain of a voice, with the pitch and length of its note filled in.
  struct Tone {
    std::string chain;
    double start = 0;  // seconds
    double gain = 0;   // decibels
    double pan = 0;    // -1 is left, 1 right
  };

  static Score Read(const fs::path& file, const Voices& voices);

  std::vector<Tone> tones;
  std::string effects;    // a sox chain over the mix
  double loopLength = 0;  // seconds; 0 for a sound that ends
};

}  // namespace Bake

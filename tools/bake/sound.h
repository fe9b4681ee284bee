// Plays a score into a clip: sox makes the tones and the room, and the mix is brought to an even loudness.
#pragma once

#include "bakery.h"
#include "score.h"

namespace Bake {

void AddSound(Bakery& bakery, const fs::path& source, const fs::path& clip, const Voices& voices);

}  // namespace Bake

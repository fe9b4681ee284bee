// A fixture whose tests make the asset files they need.
#pragma once

#include <string>

#include "support/engine_test.h"

namespace Engine {

class AssetTest : public EngineTest {
 protected:
  // `name` is relative to the data folder, such as "screens/Panel.yaml".
  void AddAsset(const std::string& name, std::string_view content);
  // `address` is without an extension: "SFX/Tone".
  void AddSound(const std::string& address, float seconds);

  // A mono WAV file with a steady tone at half of full scale.
  static std::string ToneFile(float seconds);

  // Steps until the task is done and gives its result.
  template <class Awaited>
  static auto Finish(const Awaited& task) {
    for (int frames = 0; !task.IsDone() && frames < kMostFrames; ++frames) Step();
    return task.Result();
  }

  static constexpr int kMostFrames = 100;
  TemporaryFolder assets;
};

}  // namespace Engine

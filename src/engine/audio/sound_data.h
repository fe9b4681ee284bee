// Recorded sound that is still encoded. Only its length is known until a device plays it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SoundData {
 public:
  // Reads only the header. Throws when the file is no mono or stereo sound.
  static std::shared_ptr<const SoundData> FromFile(std::filesystem::path file);
  // From the bytes of a sound file in any common format. Null when they are none.
  static std::shared_ptr<const SoundData> FromBytes(std::string encoded);

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  float Seconds() const { return static_cast<float>(frames_) / static_cast<float>(rate_); }

  // Interleaved samples, decoded anew on every call. Throws when the file is damaged.
  std::vector<int16_t> Decode() const;

 private:
  SoundData() = default;
  bool ReadHeader();

  std::filesystem::path file_;  // empty for a sound in memory
  std::string encoded_;
  int channels_ = 0;
  int rate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace Engine

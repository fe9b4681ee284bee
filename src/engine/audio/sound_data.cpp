/*
 * Reads sound through libsndfile, from a path or from bytes in memory. Both factories run
 * ReadHeader and hand out only sounds that pass its checks; Decode then opens the source afresh
 * and relies on the stored frame and channel counts.
 */
#include "engine/audio/sound_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <sndfile.hh>

namespace Engine {
namespace {

// Half an hour at 48 kHz. A header that claims more is damaged.
constexpr int64_t kMostFrames = int64_t{48000} * 60 * 30;

// Lets libsndfile read from memory.
struct Cursor {
  static Cursor& Of(void* self) { return *static_cast<Cursor*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
    // The clamp keeps the position between 0 and the length, as Read needs, since copying from
    // beyond the end would throw. With 100 bytes and the position at 80, seeking 50 onwards stops
    // at 100.
    return Of(self).position = origin + std::clamp(offset, -origin, Length(self) - origin);
  }

  static sf_count_t Read(void* target, sf_count_t count, void* self) {
    const auto copied = static_cast<sf_count_t>(Of(self).bytes.copy(static_cast<char*>(target), count, Tell(self)));
    Of(self).position += copied;
    return copied;
  }

  SndfileHandle Open(const std::filesystem::path& file) {
    // The handle reads through this cursor, so the cursor must outlive it; callers declare the
    // cursor first.
    return file.empty() ? SndfileHandle(io, this) : SndfileHandle(file.string());
  }

  std::string_view bytes;
  sf_count_t position = 0;
  SF_VIRTUAL_IO io{Length, Seek, Read, nullptr, Tell};
};

}  // namespace

std::shared_ptr<const SoundData> SoundData::FromFile(std::filesystem::path file) {
  SoundData sound;
  sound.file_ = std::move(file);
  if (!sound.ReadHeader()) throw std::runtime_error(fmt::format("{} is not a sound file", sound.file_.string()));
  return std::make_shared<SoundData>(std::move(sound));
}

std::shared_ptr<const SoundData> SoundData::FromBytes(std::string encoded) {
  SoundData sound;
  sound.encoded_ = std::move(encoded);
  return sound.ReadHeader() ? std::make_shared<SoundData>(std::move(sound)) : nullptr;
}

bool SoundData::ReadHeader() {
  Cursor cursor{encoded_};
  const SndfileHandle file = cursor.Open(file_);
  channels_ = file.channels();
  rate_ = file.samplerate();
  frames_ = file.frames();
  // The frame limit also bounds what Decode allocates: 86,400,000 stereo frames take about 346 MB.
  return !file.error() && (channels_ == 1 || channels_ == 2) && rate_ > 0 && frames_ > 0 && frames_ <= kMostFrames;
}

std::vector<int16_t> SoundData::Decode() const {
  Cursor cursor{encoded_};
  SndfileHandle file = cursor.Open(file_);
  std::vector<int16_t> samples(frames_ * channels_);
  // A short read keeps the samples it got; only a changed channel count or no samples at all
  // counts as damage.
  samples.resize(file.channels() == channels_ ? file.read(samples.data(), std::ssize(samples)) : 0);
  if (samples.empty()) throw std::runtime_error(fmt::format("The sound {} is damaged", file_.string()));
  return samples;
}

}  // namespace Engine

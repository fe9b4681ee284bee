/*
 * Renders a score to a 16-bit stereo clip, with sox as synthesizer and effects processor. Render
 * mixes the tones, sends the mix through the effects, folds a loop's tail back to its start, sets
 * the level and only then trims a sound that ends. Between the steps the audio is a vector of
 * floats with left and right interleaved, exchanged with sox as raw files. AddSound reads the
 * score at once, while rendering waits for the bakery.
 */
#include "sound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace Bake {
namespace {

constexpr size_t kRate = 44100;
constexpr size_t kChannels = 2;
// Counts values of both channels, as do the room tail and the loudness window below: a tenth of a
// second is 8820 values.
constexpr size_t kSamplesPerSecond = kRate * kChannels;
constexpr size_t kRoomTail = 4 * kSamplesPerSecond;
constexpr size_t kLoudnessWindow = kSamplesPerSecond / 10;

// In decibels below full scale. The two levels are those of the loudest tenth of a second.
constexpr double kEffectLevel = -18;
constexpr double kMusicLevel = -19;
constexpr double kPeakLimit = -3;
constexpr double kEffectsHeadroom = -18;
constexpr double kSilence = -62;

using Samples = std::vector<float>;

float Amplitude(double decibels) {
  // Every 20 decibels are a factor of ten: -20 gives 0.1.
  return static_cast<float>(std::pow(10, decibels / 20));
}

size_t SampleAt(double seconds) {
  // Rounding to a whole frame before doubling keeps the index even, so it points at a left value:
  // 0.5 s is frame 22050, index 44100.
  return static_cast<size_t>(std::llround(seconds * kRate)) * kChannels;
}

// -R seeds the noise, so that a build is repeatable.
void Sox(std::vector<std::string> files, const std::string& chain) {
  // These go in front of the file arguments, and the words of the chain follow after them.
  files.insert(files.begin(), {"sox", "-R", "-V1", "--single-threaded", "-r", std::to_string(kRate)});
  std::istringstream words(chain);
  for (std::string word; words >> word;) files.push_back(word);
  Run(std::move(files));
}

Samples ReadSamples(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  if (bytes.empty()) throw std::runtime_error("a sox chain made no sound");
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

void WriteSamples(const fs::path& file, const Samples& samples) {
  WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

float Peak(const Samples& samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

float Loudness(const Samples& samples) {
  double energy = 0;
  double loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // The value that leaves the window is taken out again, so one pass finds the loudest window
    // without summing each anew.
    if (i >= kLoudnessWindow) energy -= samples[i - kLoudnessWindow] * samples[i - kLoudnessWindow];
    loudest = std::max(loudest, energy);
  }
  // Divides by the full window even for a shorter sound, which therefore counts as quieter.
  return static_cast<float>(std::sqrt(loudest / kLoudnessWindow));
}

void Amplify(Samples& samples, float factor) {
  for (float& sample : samples) sample *= factor;
}

Samples Mix(const Score& score, const fs::path& scratch) {
  std::map<std::string, Samples> played;
  Samples mix;
  for (const Score::Tone& tone : score.tones) {
    // Tones with the same filled-in chain share one rendering, so a repeated note runs sox once.
    Samples& mono = played[tone.chain];
    if (mono.empty()) {
      Sox({"-c", "1", "-n", "-t", "f32", scratch}, tone.chain);
      mono = ReadSamples(scratch);
    }
    const size_t start = SampleAt(tone.start);
    mix.resize(std::max(mix.size(), start + mono.size() * kChannels));
    // The squares of the two factors add up to 2 before gain, so panning keeps the power: pan 0
    // gives 1 and 1, pan -1 gives about 1.41 and 0.
    const float left = Amplitude(tone.gain) * static_cast<float>(std::sqrt(1 - tone.pan));
    const float right = Amplitude(tone.gain) * static_cast<float>(std::sqrt(1 + tone.pan));
    for (size_t i = 0; i < mono.size(); ++i) {
      mix[start + i * kChannels] += mono[i] * left;
      mix[start + i * kChannels + 1] += mono[i] * right;
    }
  }
  return mix;
}

Samples ApplyEffects(Samples mix, const std::string& effects, const fs::path& scratch) {
  const fs::path wet = scratch.string() + ".wet";
  // Brings the peak down to a fixed level, so the effects get the same input level however many
  // tones add up and have room to grow louder.
  Amplify(mix, Amplitude(kEffectsHeadroom) / Peak(mix));
  // Four seconds of silence give echoes and reverb time to ring out.
  mix.resize(mix.size() + kRoomTail);
  WriteSamples(scratch, mix);
  Sox({"-c", "2", "-t", "f32", scratch, "-t", "f32", wet}, "highpass 25 " + effects);
  return ReadSamples(wet);
}

// What still rings at the end of a loop is heard over its beginning, so the seam is like any other moment.
void WrapAround(Samples& samples, size_t length) {
  // With a length of 4, value 5 is added to value 1. An even length keeps left on left and right
  // on right.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  // Also pads with silence when the samples are shorter than the loop.
  samples.resize(length);
}

void TrimSilence(Samples& samples) {
  const float silence = Amplitude(kSilence);
  while (samples.size() > kChannels && std::abs(samples.back()) < silence) samples.resize(samples.size() - kChannels);
}

void Render(const Score& score, const fs::path& output, const fs::path& scratch) {
  const bool loops = score.loopLength > 0;
  Samples samples = ApplyEffects(Mix(score, scratch), score.effects, scratch);
  if (loops) WrapAround(samples, SampleAt(score.loopLength));
  const float level = Amplitude(loops ? kMusicLevel : kEffectLevel);
  // The smaller factor wins: a sound with sharp peaks stays below the wanted loudness rather than
  // pass the peak limit.
  Amplify(samples, std::min(level / Loudness(samples), Amplitude(kPeakLimit) / Peak(samples)));
  // Comes after the gain, because the threshold is measured against full scale. A loop keeps its
  // exact length.
  if (!loops) TrimSilence(samples);
  WriteSamples(scratch, samples);
  Sox({"-c", "2", "-t", "f32", scratch, "-b", "16", "-e", "signed", output}, "");
}

}  // namespace

void AddSound(Bakery& bakery, const fs::path& source, const fs::path& clip, const Voices& voices) {
  const Score score = Score::Read(source, voices);
  std::string recipe =
      fmt::format("{} {} {} {} {}\n", kRate, kEffectLevel, kMusicLevel, score.loopLength, score.effects);
  for (const Score::Tone& tone : score.tones) {
    // The recipe holds the filled-in chains, so changing a voice remakes only the clips that use
    // it.
    recipe += fmt::format("{} {} {} {}\n", tone.start, tone.gain, tone.pan, tone.chain);
  }
  // The bound copy of the score leaves just the output and scratch parameters for the bakery to
  // supply.
  bakery.Add(clip, {source, recipe, std::bind_front(Render, score)});
}

}  // namespace Bake

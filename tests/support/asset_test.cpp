/*
 * Writes a test's asset files into a temporary folder and registers that folder again after each
 * one. Sounds are built in memory as WAV bytes, then take the same path to disk.
 */
#include "support/asset_test.h"

#include <fstream>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

// Lowest byte first: 8000 in two bytes is 40 1F. Higher bytes are dropped, so a negative sample
// keeps its two's complement form.
std::string LittleEndian(size_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text.push_back(static_cast<char>(value >> (8 * i)));
  return text;
}

// The size counts the content alone, not the eight bytes before it.
std::string Chunk(const std::string& name, const std::string& content) {
  return name + LittleEndian(content.size(), 4) + content;
}

}  // namespace

void AssetTest::AddAsset(const std::string& name, std::string_view content) {
  const std::filesystem::path file = assets.Path() / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  Assets::AddFolder(assets.Path());
}

void AssetTest::AddSound(const std::string& address, float seconds) {
  AddAsset("sounds/" + address + ".wav", ToneFile(seconds));
}

std::string AssetTest::ToneFile(float seconds) {
  constexpr size_t kRate = 8000;
  constexpr size_t kSampleBytes = 2;
  std::string samples;
  for (int i = 0; i < std::lround(seconds * kRate); ++i) {
    // One cycle takes 6π, about 18.8 samples, so the tone is near 424 Hz.
    samples += LittleEndian(std::lround(INT16_MAX / 2.0 * std::sin(i / 3.0)), kSampleBytes);
  }
  const std::string monoPcm = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kRate, 4) +
                              LittleEndian(kRate * kSampleBytes, 4) + LittleEndian(kSampleBytes, 2) +
                              LittleEndian(16, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", monoPcm) + Chunk("data", samples));
}

}  // namespace Engine

#include "game/state/luck/rule_streams.h"

#include <fmt/format.h>

#include <bit>
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

struct RuleStreamsData {
  static constexpr std::string_view kStorageKey = "RuleStreams";

  // The bits of the account's seed. Records hold signed numbers, so it is kept as one.
  std::int64_t Seed = 0;
  // How many outcomes of each kind have been drawn, by the kind's name.
  OrderedMap<std::string, std::int64_t> Drawn;

  MORVATH_FIELDS(Seed, Drawn)
};

// FNV-1a, the same on every platform and in every build.
std::uint64_t HashOf(std::string_view kind) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const char c : kind) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
  return hash;
}

std::uint64_t SeedOf(std::uint64_t account, std::string_view kind, std::uint64_t n) {
  return MixBits(MixBits(account ^ MixBits(HashOf(kind))) + n);
}

}  // namespace

RandomGenerator RuleStreams::Next(std::string_view kind) {
  RuleStreamsData* streams = StorageManager::GetStorageModel<RuleStreamsData>();
  if (!streams) throw std::logic_error(fmt::format("an outcome of {} was drawn before the account had its seed", kind));
  std::int64_t& drawn = streams->Drawn[std::string(kind)];
  const auto n = static_cast<std::uint64_t>(drawn);
  drawn = drawn < INT64_MAX ? drawn + 1 : 0;
  return RandomGenerator(SeedOf(std::bit_cast<std::uint64_t>(streams->Seed), kind, n));
}

std::int64_t RuleStreams::Drawn(std::string_view kind) {
  const RuleStreamsData* streams = StorageManager::GetStorageModel<RuleStreamsData>();
  return streams ? streams->Drawn.GetOr(std::string(kind)) : 0;
}

bool RuleStreams::Settle(std::optional<std::uint64_t> seed) {
  if (StorageManager::GetStorageModel<RuleStreamsData>()) {
    if (seed) Log::Info("The account keeps the luck it has: --seed {} is not used for it", *seed);
    return false;
  }
  std::random_device device;
  const std::uint64_t chosen = seed ? *seed : (std::uint64_t{device()} << 32) ^ device();
  StorageManager::SetStorageModel(RuleStreamsData{.Seed = std::bit_cast<std::int64_t>(chosen)});
  if (seed) Log::Info("The account's luck is seeded by --seed {}", chosen);
  return true;
}

}  // namespace Game

/*
 * Gives each outcome a generator made from the account's seed, the kind's name and a running
 * count. Counts live in two places: the archive's Drawn, and UnkeptInLife for what the life has
 * drawn since its last snapshot. KeepLife moves the second into the first, and ForgetUnkeptLife
 * drops it. Settle has to run before the first draw, since it hooks up both of these and makes
 * sure that there is a seed.
 */
#include "game/state/luck/rule_streams.h"

#include <fmt/format.h>

#include <bit>
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "storage/game_storage_system.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

// What the archive keeps: the seed, and the counts of the outcomes whose effects it holds.
struct RuleStreamsData {
  static constexpr std::string_view kStorageKey = "RuleStreams";

  // The bits of the account's seed. Records hold signed numbers, so it is kept as one.
  std::int64_t Seed = 0;
  // How many outcomes of each kind have been drawn, by the kind's name.
  OrderedMap<std::string, std::int64_t> Drawn;

  MORVATH_FIELDS(Seed, Drawn)
};

// The counts of the outcomes that the life keeps, drawn since its snapshot was last taken, by the kind's name.
struct UnkeptInLife {
  // Full counts, not increases: with 4 kept and 2 drawn since, the entry is 6. KeepLife can
  // therefore overwrite the archive's number instead of adding to it.
  OrderedMap<std::string, std::int64_t> drawn;
};

// FNV-1a, the same on every platform and in every build.
std::uint64_t HashOf(std::string_view kind) {
  std::uint64_t hash = 0xCBF29CE484222325;
  // The cast keeps the result the same where char is signed: without it, a byte above 127 would be
  // sign-extended before the XOR.
  for (const char c : kind) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
  return hash;
}

// The account and the kind make one base, and n is added to it before the last mixing, so
// neighbouring counts go in as different numbers. The sum is unsigned and may wrap without harm.
std::uint64_t SeedOf(std::uint64_t account, std::string_view kind, std::uint64_t n) {
  return MixBits(MixBits(account ^ MixBits(HashOf(kind))) + n);
}

RuleStreamsData& Streams(Outcome kind) {
  RuleStreamsData* streams = StorageManager::GetStorageModel<RuleStreamsData>();
  if (!streams) {
    throw std::logic_error(fmt::format("an outcome of {} was drawn before the account had its seed", SavedName(kind)));
  }
  return *streams;
}

// The life's snapshot, or its end, now holds what the life drew.
void KeepLife() {
  auto* streams = StorageManager::GetStorageModel<RuleStreamsData>();
  UnkeptInLife& unkept = Global<UnkeptInLife>();
  if (streams) {
    // Copied before the clear below, or the next draw would start again from the old archive
    // count.
    for (const auto& [name, drawn] : unkept.drawn) streams->Drawn[name] = drawn;
  }
  unkept.drawn.clear();
}

}  // namespace

// There is no default case, so a compiler that warns of unhandled enumerators can point out a new
// kind. kCount, or a number outside the enum, reaches the throw.
std::string_view SavedName(Outcome kind) {
  switch (kind) {
    case Outcome::kLuckyDraw:
      return "LuckyDraw";
    case Outcome::kAdBox:
      return "AdBox";
    case Outcome::kRandomBox:
      return "RandomBox";
    case Outcome::kMysteryMinute:
      return "MysteryMinute";
    case Outcome::kImmortalGift:
      return "ImmortalGift";
    case Outcome::kLifeShop:
      return "LifeShop";
    case Outcome::kStory:
      return "Story";
    case Outcome::kSettlementGoods:
      return "SettlementGoods";
    case Outcome::kTalentEventAttr:
      return "TalentEventAttr";
    case Outcome::kLifeSoulOffer:
      return "LifeSoulOffer";
    case Outcome::kStartSoulOffer:
      return "StartSoulOffer";
    case Outcome::kCharacterTalent:
      return "CharacterTalent";
    case Outcome::kStartingPoints:
      return "StartingPoints";
    case Outcome::kPointsStoreShelf:
      return "StoreShelf/CollectMall";
    case Outcome::kJadeStoreShelf:
      return "StoreShelf/LingYuMall";
    case Outcome::kStartSoulOfferOnVoucher:
      return "StartSoulOfferOnVoucher";
    case Outcome::kCount:
      break;
  }
  throw std::logic_error(fmt::format("no kind of outcome {}", static_cast<int>(kind)));
}

// Decides which of the two counts Next advances. A kind belongs with the place that holds its
// effects: if they were parted, a kill could keep the count and lose the effect, or the reverse.
KeptIn WhereKept(Outcome kind) {
  switch (kind) {
    case Outcome::kLuckyDraw:
    case Outcome::kAdBox:
    case Outcome::kRandomBox:
    case Outcome::kMysteryMinute:
    case Outcome::kSettlementGoods:
    case Outcome::kStartSoulOffer:
    case Outcome::kPointsStoreShelf:
    case Outcome::kJadeStoreShelf:
      return KeptIn::kAccount;
    case Outcome::kImmortalGift:
    case Outcome::kLifeShop:
    case Outcome::kStory:
    case Outcome::kTalentEventAttr:
    case Outcome::kLifeSoulOffer:
    case Outcome::kCharacterTalent:
    case Outcome::kStartingPoints:
    case Outcome::kStartSoulOfferOnVoucher:
      return KeptIn::kLife;
    case Outcome::kCount:
      break;
  }
  throw std::logic_error(fmt::format("no kind of outcome {}", static_cast<int>(kind)));
}

RandomGenerator RuleStreams::Next(Outcome kind) {
  RuleStreamsData& streams = Streams(kind);
  const std::string name(SavedName(kind));
  // A life's kind starts from the archive's count and then goes on by itself. With 4 kept, the
  // first draw copies 4, uses n = 4 and leaves 5 in memory; the second finds 5 and uses it, while
  // the archive still says 4.
  std::int64_t& drawn = WhereKept(kind) == KeptIn::kAccount
                            ? streams.Drawn[name]
                            : Global<UnkeptInLife>().drawn.try_emplace(name, streams.Drawn.GetOr(name)).first->second;
  const auto n = static_cast<std::uint64_t>(drawn);
  // Starts over at 0 at the limit, because overflow of a signed number is undefined.
  drawn = drawn < INT64_MAX ? drawn + 1 : 0;
  return RandomGenerator(SeedOf(std::bit_cast<std::uint64_t>(streams.Seed), name, n));
}

std::int64_t RuleStreams::Drawn(Outcome kind) {
  const std::int64_t* unkept = Global<UnkeptInLife>().drawn.TryGet(std::string(SavedName(kind)));
  // The unkept count already includes the kept ones, so it replaces them and is not added.
  return unkept ? *unkept : Kept(kind);
}

std::int64_t RuleStreams::Kept(Outcome kind) {
  const RuleStreamsData* streams = StorageManager::GetStorageModel<RuleStreamsData>();
  return streams ? streams->Drawn.GetOr(std::string(SavedName(kind))) : 0;
}

void RuleStreams::ForgetUnkeptLife() {
  Global<UnkeptInLife>().drawn.clear();
}

bool RuleStreams::Settle(std::optional<std::uint64_t> seed) {
  // Hooked up before the early return below, so that an account that already has its seed gets
  // them too.
  GameStorageSystem::OnLifeKept().Add(&KeepLife);
  GameStorageSystem::OnLifeRestored().Add(&ForgetUnkeptLife);
  if (StorageManager::GetStorageModel<RuleStreamsData>()) {
    if (seed) Log::Info("The account keeps the luck it has: --seed {} is not used for it", *seed);
    return false;
  }
  std::random_device device;
  // The device gives 32 bits a call, so two calls fill the 64. The test is whether a seed was
  // given, not its value, so a given 0 is used.
  const std::uint64_t chosen = seed ? *seed : (std::uint64_t{device()} << 32) ^ device();
  StorageManager::SetStorageModel(RuleStreamsData{.Seed = std::bit_cast<std::int64_t>(chosen)});
  if (seed) Log::Info("The account's luck is seeded by --seed {}", chosen);
  return true;
}

}  // namespace Game

// The account's luck. Each outcome that a rule draws has a generator of its own, seeded by the account's seed, the
// kind of the outcome and how many of that kind came before. The seed and the counts are kept in the archive, so an
// outcome that was drawn but never reached the disk comes out the same when the same taps draw it again after a kill,
// and one that did reach it is never drawn again: the next of its kind is. Nothing a player can do for free changes
// what the next outcome of a kind will be.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "game/namespace.h"

namespace Game {

// The kinds of outcome. Their names are kept in saves: never change one.
namespace Outcome {

inline constexpr std::string_view kLuckyDraw = "LuckyDraw";
inline constexpr std::string_view kAdBox = "AdBox";
inline constexpr std::string_view kRandomBox = "RandomBox";
inline constexpr std::string_view kMysteryMinute = "MysteryMinute";
inline constexpr std::string_view kImmortalGift = "ImmortalGift";
inline constexpr std::string_view kLifeShop = "LifeShop";
inline constexpr std::string_view kStory = "Story";
inline constexpr std::string_view kSettlementGoods = "SettlementGoods";
inline constexpr std::string_view kTalentEventAttr = "TalentEventAttr";
inline constexpr std::string_view kLifeSoulOffer = "LifeSoulOffer";
inline constexpr std::string_view kStartSoulOffer = "StartSoulOffer";
inline constexpr std::string_view kCharacterTalent = "CharacterTalent";
inline constexpr std::string_view kStartingPoints = "StartingPoints";
// Each store restocks from a stream of its own, so that one store's shelves never move another's.
inline constexpr std::string_view kPointsStoreShelf = "StoreShelf/CollectMall";
inline constexpr std::string_view kJadeStoreShelf = "StoreShelf/LingYuMall";

}  // namespace Outcome

namespace RuleStreams {

// Outcome n of `kind`, where n is how many of the kind were drawn before it. The count advances by one however many
// numbers the outcome takes, and goes into the archive with the next write. Throws before the account has its seed.
RandomGenerator Next(std::string_view kind);

// How many outcomes of `kind` have been drawn.
std::int64_t Drawn(std::string_view kind);

// Gives an account that has no seed its own, in memory: `seed` when the start was given one, else one from the device.
// True when it did, and the start must then keep it before it shows anything drawn from it, or a kill could take the
// seed away and the next start draw everything anew. An account that has a seed keeps it, and a `seed` given is not
// used for it.
bool Settle(std::optional<std::uint64_t> seed);

}  // namespace RuleStreams
}  // namespace Game

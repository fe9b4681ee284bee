// The account's luck. Each outcome that a rule draws has a generator of its own, seeded by the account's seed, the
// kind of the outcome and how many of that kind came before. The seed and the counts are kept in the archive, so an
// outcome that was drawn but never reached the disk comes out the same when the same taps draw it again after a kill,
// and one that did reach it is never drawn again: the next of its kind is. Nothing a player can do for free changes
// what the next outcome of a kind will be.
//
// A count goes to the disk in the write that holds what its outcome changed, and in no write before it. An outcome
// that the account's records keep changes them in the frame it is drawn, so its count goes with the next write. One
// that the life keeps (the story, what is offered in a year, what the start screens draw for the life being begun) is
// only as kept as the life's snapshot: its count waits for the next snapshot, or for the stored life to be forgotten
// (ended or given up), and while a battle holds the snapshot, writes carry the count as it stood at the last one. When
// the life in memory is given back the state it was kept in, or a half-made life is left, the counts it drew are too,
// so that the same taps draw the same again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "game/namespace.h"

namespace Game {

// The kinds of outcome, each with a stream of its own.
enum class Outcome {
  kLuckyDraw,
  kAdBox,
  kRandomBox,
  kMysteryMinute,
  kImmortalGift,
  kLifeShop,
  kStory,
  kSettlementGoods,
  kTalentEventAttr,
  kLifeSoulOffer,
  kStartSoulOffer,
  kCharacterTalent,
  kStartingPoints,
  // Each store restocks from a stream of its own, so that one store's shelves never move another's.
  kPointsStoreShelf,
  kJadeStoreShelf,
  // The attribute screen's offers of souls once a voucher is promised: those stay in memory with the life being begun,
  // where those bought with an advertisement are saved as they are drawn.
  kStartSoulOfferOnVoucher,
  kCount
};

// Where what an outcome gives or takes is kept.
enum class KeptIn {
  kAccount,  // the account's records, written at the end of the frame it is drawn in
  kLife,     // the life being played or begun, written with its snapshot
};

// The name that the archive keeps the kind's count under. Saves depend on it: never change one.
std::string_view SavedName(Outcome kind);
KeptIn WhereKept(Outcome kind);

// Every kind, in order.
inline constexpr auto kEveryOutcome = [] {
  std::array<Outcome, static_cast<std::size_t>(Outcome::kCount)> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = static_cast<Outcome>(i);
  return kinds;
}();

namespace RuleStreams {

// Outcome n of `kind`, where n is how many of the kind were drawn before it. The count advances by one however many
// numbers the outcome takes, and goes into the archive with the write that keeps the outcome. Throws before the account
// has its seed.
RandomGenerator Next(Outcome kind);

// How many outcomes of `kind` have been drawn, kept or not.
std::int64_t Drawn(Outcome kind);
// How many of them the next write carries.
std::int64_t Kept(Outcome kind);

// Gives back what the life in memory drew since it was last kept, as it is left before it began or given back its
// kept state. The stored life's own snapshot does this by itself as it is restored.
void ForgetUnkeptLife();

// Gives an account that has no seed its own, in memory: `seed` when the start was given one, else one from the device.
// True when it did, and the start must then keep it before it shows anything drawn from it, or a kill could take the
// seed away and the next start draw everything anew. An account that has a seed keeps it, and a `seed` given is not
// used for it.
bool Settle(std::optional<std::uint64_t> seed);

}  // namespace RuleStreams
}  // namespace Game

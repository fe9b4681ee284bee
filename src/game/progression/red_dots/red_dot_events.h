// Each of these asks for some red dots to be worked out again.
#pragma once

namespace Game {

// The home screen has the focus. Only the first one counts: it runs the full check.
struct RedDotRefreshEvent {};

struct ActivityGiftEvent {};
struct AchievePointEvent {};
struct TalentPointEvent {};
struct NewbieTaskPointEvent {};
struct VIPDailyRewardPointEvent {};
struct DovOrozOvoTreasurePointEvent {};
struct DovOrozOvoDailyEvent {};

// The position in the table of the gift that is shown; -1 for none.
struct GiftDirectionEvent {
  int index = 0;
};

// The position of the first partner that is shown; -1 for none.
struct PartnerDirectionEvent {
  int index = 0;
};

}  // namespace Game

// Closes the books on a life that has ended, exactly once. Its rewards enter the archive in the write that removes
// the stored life, so a player who quits at the settlement gets them at the next start.
#pragma once

#include <optional>

#include "config/core/item.h"
#include "framework/architecture/architecture.h"
#include "game/namespace.h"
#include "game/state/life/run_mode.h"

namespace Game {

struct Settlement {
  PLOTTYPE plotType = PLOTTYPE::PlotType1;
  bool isSucc = false;
  bool isLocked = false;  // its story went round for good, which gives back all the stamina its start took
  int refundPower = 0;
  bool wasClearedBefore = false;  // a mystery floor, which pays only once
  std::vector<cfg::item::Simple> chapterRewards;

  // The main story and the big plots tell a whole life, which is graded and paid however it ends.
  bool IsWholeLife() const { return plotType == PLOTTYPE::PlotType1 || plotType == PLOTTYPE::PlotType3; }
};

class SettlementSystem : public AbstractSystem {
 public:
  // In the frame the life ends, and on the disk when it returns. Later calls for the same life answer the same
  // settlement.
  const Settlement& Settle(bool isSucc, bool isLocked = false);
  // What a single claim pays.
  std::vector<cfg::item::Simple> Rewards() const;
  // Whether there is anything that a voucher would multiply.
  bool IsHasGoods() const;
  int Multiplier() const;
  // Credits the goods `times` over and the experience once, then goes home. Only the first call counts.
  void Rebirth(int times);

  // At start-up.
  static void CreditUnclaimedRewards();

 private:
  void SettleWholeLife();
  void SettleMystery();
  void SettleChapter();
  void GoHome();

  std::optional<Settlement> settlement_;
  bool isGetReward_ = false;
};

}  // namespace Game

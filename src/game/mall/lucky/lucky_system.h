// The lucky draw: it picks, charges and credits in one call, and leaves the telling to the screens.
#pragma once

#include "game/mall/lucky/lucky_model.h"

namespace Game {

enum class LuckyDrawResult { Error, NotEnough, Success };

class LuckySystem : public AbstractSystem {
 public:
  // Copies of the goods' rows, in which FinalRewardNum is the count granted.
  using Picks = std::vector<cfg::Lucky::LuckyItemCfg>;

  LuckyDrawResult OneLuckyDraw(int poolId);
  LuckyDrawResult TenLuckyDraw(int poolId);
  // Ten ten-draws, with one entry for each item.
  LuckyDrawResult HundredLuckyDraw(int poolId);

  bool IsHaveFreeTime(int poolId) const;
  std::int64_t GetLastFreeTime(int poolId) const;
  static bool CheckIsItemEnough(cfg::item::Simple cost);

  const Picks& TempRewardInfo() const { return picks_; }
  LuckyDrawResult TempDrawResult() const { return result_; }

  // The two ways to pay for the kind of draw that was last attempted.
  cfg::item::Simple Cost1, Cost2;

 private:
  struct DrawKind;

  void OnInit() override;
  LuckyDrawResult Draw(int poolId, const DrawKind& kind);

  LuckyModel* model_ = nullptr;
  Picks picks_;
  LuckyDrawResult result_ = LuckyDrawResult::Error;
};

}  // namespace Game

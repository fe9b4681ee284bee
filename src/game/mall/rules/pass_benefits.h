// What the rules and the screens both need to know about the passes.
#pragma once

#include "game/mall/mall_model.h"

namespace Game {

// Per cent. The cards and passes together raise the share of SS rewards by no more.
inline constexpr int kMaxRewardWeightBonus = 15;

inline bool HasActivePass(const MallModel& model) {
  for (int pass = 0; pass < VipPass::Count; ++pass) {
    if (model.NewVIPStatus(pass)) return true;
  }
  return false;
}

}  // namespace Game

// Writes the leaves of the red-dot tree from the features' state. Nothing of it is saved.
//
// red_dot_system.cpp says when each check runs; the checks are in growth_checks.cpp and reward_checks.cpp.
#pragma once

#include <optional>
#include <span>

#include "config/core/talent.h"
#include "framework/architecture/architecture.h"
#include "game/namespace.h"
#include "game/progression/red_dots/red_dot_const.h"
#include "game/progression/red_dots/red_dot_events.h"

namespace Game {

class TalentNode;

class RedDotSystem : public AbstractSystem {
 public:
  // Once the features have started: from here on the checks follow the clock and the bag.
  void Register();
  // What the clock alone can change: run in every frame.
  void CheckEveryFrame();

  // The path of a talent tree's tab; empty for an unknown tree.
  static std::string GetPathByType(cfg::TalentTreeType type);

 private:
  void OnInit() override;
  static void CheckClock();
  // The dots that only their events write, once a new local day has begun since they were last written.
  void CheckNewDay();
  void OnRefresh();
  void OnItemChanged() const;
  void OnPartnerDirection(const PartnerDirectionEvent& event);
  static void Write(std::string_view path, int value);

  // --- What can be raised

  static void CheckCanUp();
  static void CheckZYUpPoint();
  static void CheckZYUsePoint();
  static void CheckWelkinUpPoint();
  static void CheckTalentPoint();
  // Writes the nodes' leaves, and answers the cost of the cheapest upgrade that is open.
  static std::optional<int> GetTalentMinExpAndCheck(std::span<TalentNode* const> nodes, int itemExp,
                                                    std::string_view path);
  void CheckPartnerPoint() const;
  static void CheckPartnerDirection(int firstShown);
  static void CheckPartnerRelicPoint();

  // --- What can be collected

  static void RefreshLuckyFreeRedDot();
  static void ChangeLuckyValue();
  static void CheckBoxReward();
  static void CheckWelkinADPoint();
  static void CheckRelicADBoxReward();
  static void CheckQuickPlot();
  static void CheckOverChangePoint();
  static void CheckActivityGift();
  static void CheckActivityDirection(int shown);
  static void CheckAchievePoint();
  static void CheckNewbieTaskPoint();
  static void CheckVIPDailyRewardPoint();
  static void CheckDovOrozOvoTreasurePoint();
  static void CheckDovOrozOvoDailyPoint();
  // A level of the level pass that is reached and has something left that the player may take.
  static void CheckUpgradeRewardPoint();

  bool isInit_ = false;
  int partnerIndex_ = 0;
  // The local day the day-bound dots were written for, as [start, end) in unix seconds.
  double dayStart_ = 0;
  double dayEnd_ = 0;
};

}  // namespace Game

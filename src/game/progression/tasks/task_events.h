// How features report progress to the tasks:
//
//   AddTaskProgress(TaskConst::DrawCard, 10);
//   SetTaskProgress(TaskKey(TaskConst::TalentLevel, 3), talentsAtLevelThree);
#pragma once

#include <string>

#include "framework/events/event_bus.h"
#include "game/namespace.h"

namespace Game {

// What tasks count. Saves store these texts.
namespace TaskConst {
inline constexpr char Rebirth[] = "Rebirth";
inline constexpr char SoulLeve[] = "SoulLeve";
inline constexpr char WeaponLevel[] = "WeaponLevel";
inline constexpr char AchieveUnlock[] = "AchieveUnlock";
inline constexpr char TalentLevel[] = "TalentLevel";
inline constexpr char PartnerStage[] = "PartnerStage";
inline constexpr char BagExchange[] = "BagExchange";
inline constexpr char OmnipotentFragment[] = "OmnipotentFragment";
inline constexpr char PowerBuy[] = "PowerBuy";
inline constexpr char PassMystery[] = "PassMystery";
inline constexpr char ChallengeMystery[] = "ChallengeMystery";
inline constexpr char DrawCard[] = "DrawCard";
inline constexpr char JiFenBuy[] = "JiFenBuy";
inline constexpr char LinYuBuy[] = "LinYuBuy";
inline constexpr char ADBox[] = "ADBox";
inline constexpr char Login[] = "Login";
}  // namespace TaskConst

struct TaskProcessEvent {
  int Value = 0;
  bool IsCheck = false;  // the progress becomes Value instead of growing by it
  bool IsSave = true;
  std::string TaskStrId;
};

// The newbie tasks, their privilege or their deadline changed.
struct NewbieTaskViewRefreshEvent {};

// The key of what is counted for each level or stage: "TalentLevel_3".
inline std::string TaskKey(const std::string& id, int level) {
  return id + "_" + std::to_string(level);
}

inline void AddTaskProgress(std::string key, int amount = 1) {
  SendEvent(TaskProcessEvent{.Value = amount, .TaskStrId = std::move(key)});
}

inline void SetTaskProgress(std::string key, int value, bool isSave = true) {
  SendEvent(TaskProcessEvent{.Value = value, .IsCheck = true, .IsSave = isSave, .TaskStrId = std::move(key)});
}

}  // namespace Game

/*
 * Builds the paths that contain a name, an ID, a day or a level, mostly by extending a shorter
 * path so that the new node's value adds to that one's.
 */
#include "game/progression/red_dots/red_dot_const.h"

#include <fmt/format.h>

namespace Game::RedDotConst {

std::string TalentNodePath(std::string_view tabPath, std::string_view talentName) {
  return fmt::format("{}/{}", tabPath, talentName);
}

std::string TalentItemsPath(std::string_view tabPath) {
  // Sits beside the talents' own leaves, so the tab's sum includes it.
  return TalentNodePath(tabPath, "物品");
}

std::string PartnerPath(int partnerId) {
  return fmt::format("{}/{}", PartnerPointPath, partnerId);
}

std::string PartnerGiftPath(int partnerId) {
  return PartnerPath(partnerId) + "/Gift";
}

std::string PartnerRelicPath(int partnerId) {
  return PartnerPath(partnerId) + "/Relic";
}

std::string PartnerRelicUpPath(int partnerId) {
  return PartnerRelicPath(partnerId) + "/Up";
}

std::string PartnerRelicAdPath(int partnerId) {
  return PartnerRelicPath(partnerId) + "/ADWatch";
}

std::string NewbieDayPath(int day) {
  return fmt::format("{}/{}", NewbieTaskPointPath, day);
}

std::string NewbieTaskPath(int day, int taskId) {
  // Day 2 and task 15 give "主场景/修行目标/2/15".
  return fmt::format("{}/{}", NewbieDayPath(day), taskId);
}

std::string UpgradeRewardLevelPath(int level) {
  // No separator here: level 5 gives "主场景/飞升令/飞升令奖励5", a sibling of the constant's own path and
  // not its child.
  return fmt::format("{}{}", UpgradeRewardUnlockPointPath, level);
}

}  // namespace Game::RedDotConst

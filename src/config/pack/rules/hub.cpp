/*
 * Checks what the home screen and the account rest on: levels, content unlocks, stamina times, the
 * gift offer and the welkin. CheckHub runs the four parts one after another, and each reports to
 * the same Validator. The welkin part looks at nodes one by one first, then walks the whole table
 * in row order to follow its stages.
 */
#include <regex>

#include "config/pack/rules/rules.h"

namespace cfg::pack {
namespace {

using welkin::WelkinCfg;

void CheckLevels(Validator& v) {
  const auto& levels = v.tables.PlayerLevel;
  v.NeedsRange(levels, 0, v.constants.MaxZhenYuanLvl);
  // Levels count from 0, so a maximum of 3 means four rows, 0 to 3. A row beyond the maximum is
  // refused as well as a missing one.
  v.Require(v.constants.MaxZhenYuanLvl == std::ssize(levels.DataList) - 1, v.constants, "MaxZhenYuanLvl",
            "must be the last row of PlayerLevel, where levelling stops");
  v.Ascending(levels, "ExpInTotal", &PlayerLevelCfg::ExpInTotal);
  const PlayerLevelCfg* below = nullptr;
  for (const auto& row : levels) {
    // The first row must total 0, whatever its RequiredExp. If the next two rows require 100 and
    // 200, their totals must be 100 and 300. The sum is taken in 64 bits so that it cannot
    // overflow an int. Each row builds on the total written in the row before it, not on a
    // recomputed one.
    const std::int64_t total = below ? std::int64_t{below->ExpInTotal} + row.RequiredExp : 0;
    v.Require(row.ExpInTotal == total, row, "ExpInTotal", "must be the sum of RequiredExp from level 1 to here");
    below = &row;
  }
  for (const int id : {5, 6, 9}) v.Needs(v.tables.ContentUnlock, id);
}

// The home screen hides its entries from content 1 on and greys them from 17 on, in the order its template lists them.
// An entry without a row would always be open.
void CheckHomeEntries(Validator& v) {
  constexpr int kFirstHidden = 1;
  constexpr int kFirstGreyed = 17;
  const auto screen = v.Document("screens", "hub/VitalSpiritView");
  const Engine::DataNode* controller = screen ? screen->Find("controller") : nullptr;
  if (!controller) return;
  for (const auto& [list, first] : {std::pair("LockBtns", kFirstHidden), std::pair("DisableBtns", kFirstGreyed)}) {
    const Engine::DataNode* entries = controller->Find(list);
    // A missing list, or a node that is no list, counts as no entries. Three LockBtns ask for rows
    // 1 to 3, and two DisableBtns for rows 17 and 18, so the entry's place in its list is id minus
    // first.
    const int count = entries && entries->IsList() ? static_cast<int>(entries->Items().size()) : 0;
    for (int id = first; id < first + count; ++id) {
      v.Require(v.tables.ContentUnlock.Contains(id), v.tables.ContentUnlock, "",
                "needs a row {} for the home screen's entry {}", id, entries->Items()[id - first].Text());
    }
  }
}

// Seconds since midnight, or -1 for a text that is no time of day.
int TimeOfDay(const User::PowerCfg& row) {
  // The pattern must match the whole text, and takes at most two digits a part, so std::stoi
  // cannot overflow. "1:02:03" gives (1 * 60 + 2) * 60 + 3 = 3723.
  static const std::regex kTime(R"((\d\d?):(\d\d?):(\d\d?))");
  std::smatch parts;
  if (!std::regex_match(row.DateStr, parts, kTime)) return -1;
  return (std::stoi(parts[1]) * 60 + std::stoi(parts[2])) * 60 + std::stoi(parts[3]);
}

void CheckAccount(Validator& v) {
  const VerticalDefine& c = v.constants;
  v.Require(c.UserMaxPowerNum >= 1, c, "UserMaxPowerNum", "must be above 0");
  v.Require(std::regex_match(c.OverChargeBeginTime, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d)")), c,
            "OverChargeBeginTime", "must read yyyy/MM/dd HH:mm");
  for (const auto& row : v.tables.Power) v.Require(TimeOfDay(row) >= 0, row, "DateStr", "must read H:M:S");
  v.Ascending(v.tables.Power, "DateStr", TimeOfDay);
  // The offer lasts as many days as it has rows, so each day needs its own gift.
  for (int day = 1; const auto& gift : v.tables.OverCharge) {
    v.Require(gift.Interval == day, gift, "Interval", "must be {}: one gift for each day of the offer", day);
    ++day;
  }
}

void CheckBonuses(Validator& v, const WelkinCfg& node) {
  using enum Role::AttrType;
  constexpr std::array kPreviewed{WuliI, FaShuI, FinI, XWP, ZHP, TZP, QYP, JJP, MLP, WKP, FKP, HDP};
  for (const auto& bonus : node.AddAttrToRole) {
    v.Require(Contains(kPreviewed, bonus.Type), node, "AddAttrToRole", "the bonus preview cannot show this attribute");
  }
}

void CheckStages(Validator& v) {
  constexpr int kStages = 7;
  // The root closes stage 0, then each breakthrough carries the BagLevel of the stage it closes.
  // Seven further stages therefore leave the counter at 8, which is kStages + 1. The walk stops at
  // the first wrong BagLevel, since every later row would be measured against a count already out
  // of step.
  int stage = 0;
  for (const auto& node : v.tables.Welkin) {
    if (!v.Require(node.BagLevel == stage, node, "BagLevel", "must be {}: one breakthrough closes each stage", stage))
      return;
    if (node.WelkinStateType == welkin::WelkinStateType::StateBreakThroughType) ++stage;
  }
  v.Require(stage == kStages + 1, v.tables.Welkin, "", "needs {} stages, each closed by a breakthrough", kStages);
}

void CheckNode(Validator& v, const WelkinCfg& node) {
  CheckBonuses(v, node);
  if (node.NodeType == "WelkinAddAttrNode") {
    RequireOneCondition(v, node, "WelkinType", node.WelkinType);
  } else {
    v.Require(node.AddAttrToRole.empty(), node, "AddAttrToRole", "a plain node's bonus is shown but never given");
  }
  for (const auto& condition : node.WelkinType) {
    if (condition.Kind == welkin::WelkinKind::WelkinPlotType)
      RequireDifficulty(v, node, "WelkinType", condition.Difficult);
  }
  for (const int id : node.NextIDList) {
    const WelkinCfg* next = v.Names(node, "NextIDList", id, v.tables.Welkin);
    // Rows are compared by their place in the table, not by ID. As every link must point forward,
    // a node cannot name itself and no chain of links can loop back.
    v.Require(!next || next > &node, node, "NextIDList", "{} must come later in the table", id);
  }
}

void CheckWelkin(Validator& v) {
  constexpr int kRoot = 100100;
  const auto& nodes = v.tables.Welkin;
  v.Require(v.constants.WelkinCondition.size() == 3, v.constants, "WelkinCondition", "needs three values");
  v.Needs(nodes, kRoot + 1);
  if (const WelkinCfg* root = v.Needs(nodes, kRoot)) {
    v.Require(root == nodes.begin() && root->BagLevel == 0 &&
                  root->WelkinStateType == welkin::WelkinStateType::StateBreakThroughType,
              *root, "", "the root must be the first row, and a breakthrough with BagLevel 0");
  }
  for (const auto& node : nodes) CheckNode(v, node);
  CheckStages(v);
  v.Require(v.tables.AdBoxSetting.FindBy(&AdBox::AdBoxSettingCfg::Type, ADBoxType::QiXingGong) != nullptr,
            v.tables.AdBoxSetting, "", "the welkin needs a box of Type QiXingGong");
}

}  // namespace

void CheckHub(Validator& v) {
  CheckLevels(v);
  CheckHomeEntries(v);
  CheckAccount(v);
  CheckWelkin(v);
}

}  // namespace cfg::pack

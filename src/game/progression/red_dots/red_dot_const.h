// Every path of the red-dot tree. Templates spell the fixed ones out: {use: red_dot, path: 主场景/抽卡}.
#pragma once

#include <string>
#include <string_view>

namespace Game::RedDotConst {

// The first segment of every path here. It is itself a child of the manager's root node, whose
// name does not appear in paths.
inline constexpr char Root[] = "主场景";

// A path that others extend with a slash is a sum. Writing it directly throws once it has a child,
// so values go to the leaves below.
inline constexpr char LuckyRedPointPath[] = "主场景/抽卡";
inline constexpr char LuckyFreeRedPointPath[] = "主场景/抽卡/免费";
inline constexpr char LuckyTenRedPointPath[] = "主场景/抽卡/十抽";
inline constexpr char LuckyOneHundredRedPointPath[] = "主场景/抽卡/百抽";
// Written directly by CheckCanUp, so it has to stay a leaf; a path added below it would make that
// write throw.
inline constexpr char WeaponPointPath[] = "主场景/法宝";
inline constexpr char TalentPointPath[] = "主场景/天赋树";
// The four tabs are the parents of the talents' leaves and of the items' leaf, and add up to
// TalentPointPath.
inline constexpr char TalentGFPointPath[] = "主场景/天赋树/功法页签";
inline constexpr char TalentZFPointPath[] = "主场景/天赋树/阵法页签";
inline constexpr char TalentFLPointPath[] = "主场景/天赋树/符箓页签";
inline constexpr char TalentDYPointPath[] = "主场景/天赋树/丹药页签";
inline constexpr char PartnerPointPath[] = "主场景/好友";
// No slash before Left or Right: these are siblings of the partners' entry, so their counts do not
// add to it, though they do add to the main scene.
inline constexpr char PartnerLeftPointPath[] = "主场景/好友Left";
inline constexpr char PartnerRightPointPath[] = "主场景/好友Right";
inline constexpr char WelkinPointPath[] = "主场景/七星功";
inline constexpr char WelkinUpPointPath[] = "主场景/七星功/升级按钮";
inline constexpr char WelkinADPointPath[] = "主场景/七星功/广告按钮";
// Lit when the bag's experience covers the next level; SoulDYPointPath is for when elixirs are
// needed to reach it.
inline constexpr char SoulUpPointPath[] = "主场景/升级灵魂";
inline constexpr char SoulDYPointPath[] = "主场景/灵魂丹药";
inline constexpr char ReincarnationPointPath[] = "主场景/进入转生";
inline constexpr char QuickPointPath[] = "主场景/进入转生/快速轮回";
inline constexpr char BoxPointPath[] = "主场景/神秘宝箱";
inline constexpr char BoxOneKeyPointPath[] = "主场景/神秘宝箱/一键领取";
inline constexpr char OverChargePointPath[] = "主场景/充值豪礼";
inline constexpr char GiftPointPath[] = "主场景/礼包活动";
// Siblings of the gift entry as well, like the partners' two arrows.
inline constexpr char GiftPointLeftPath[] = "主场景/礼包活动left";
inline constexpr char GiftPointRightPath[] = "主场景/礼包活动right";
inline constexpr char AchievePointPath[] = "主场景/成就";
inline constexpr char AchieveTJPointPath[] = "主场景/成就/统计";
inline constexpr char AchieveJQPointPath[] = "主场景/成就/剧情";
inline constexpr char AchieveCHPointPath[] = "主场景/成就/称号";
inline constexpr char NewbieTaskPointPath[] = "主场景/修行目标";
inline constexpr char VIPDailyRewardPointPath[] = "主场景/VIP每日奖励";
inline constexpr char VIPGetRewardPointPath[] = "主场景/VIP每日奖励/领取按钮";
inline constexpr char DovOrozOvoPointPath[] = "主场景/异闻录";
inline constexpr char DovOrozOvoTreasurePointPath[] = "主场景/异闻录/异闻录宝箱";
inline constexpr char DovOrozOvoDailyPointPath[] = "主场景/异闻录/异闻录日常";
inline constexpr char UpgradeRewardPointPath[] = "主场景/飞升令";
// Also the prefix to which UpgradeRewardLevelPath appends the level number.
inline constexpr char UpgradeRewardUnlockPointPath[] = "主场景/飞升令/飞升令奖励";

// `tabPath` is one of the four talent tabs' paths.
std::string TalentNodePath(std::string_view tabPath, std::string_view talentName);
// The leaf for items that can be exchanged for the tab's experience.
std::string TalentItemsPath(std::string_view tabPath);

// The sum of a partner's gift and relic dots; CheckPartnerDirection reads it to count the lit
// partners out of view.
std::string PartnerPath(int partnerId);
std::string PartnerGiftPath(int partnerId);
// A sum of the two leaves below, so it must not be written itself.
std::string PartnerRelicPath(int partnerId);
std::string PartnerRelicUpPath(int partnerId);
std::string PartnerRelicAdPath(int partnerId);

// Days count from 1.
std::string NewbieDayPath(int day);
// A task's value adds to its day, and the day's to the whole newbie entry.
std::string NewbieTaskPath(int day, int taskId);

// A level of the level pass; each is a child of UpgradeRewardPointPath.
std::string UpgradeRewardLevelPath(int level);

}  // namespace Game::RedDotConst

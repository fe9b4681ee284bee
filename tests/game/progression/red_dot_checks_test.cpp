/*
 * Changes one piece of player state at a time, such as tickets, levels, gifts or the clock, and
 * reads the badge number that follows from it. Each reading first runs a few frames, because
 * numbers need time to climb from a leaf to the paths above it. Many cases write to the models
 * directly, so the checks must notice the new state without a purchase or a screen. The last test
 * compares the path constants with the badges placed in the templates of all registered views.
 */
#include "engine/templates/template.h"
#include "game/companions/partner/partner_system.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/mall/level_pass/upgrade_reward_view.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/mall_events.h"
#include "game/mall/mall_model.h"
#include "game/progression/red_dots/red_dot_mananger.h"
#include "game/progression/red_dots/red_dot_system.h"
#include "game/progression/red_dots/red_point_helper.h"
#include "game/progression/tasks/task_model.h"
#include "game/progression/tasks/task_system.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/user_system.h"
#include "support/game_test.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

using namespace RedDotConst;

class RedDotChecksTest : public GameTest {
 protected:
  static const cfg::Tables& Tables() { return ConfigManager::Tables(); }

  // Once the sums have settled.
  int Dot(std::string_view path) {
    // A sum climbs one level a frame, so a reading taken too early would still give the old number
    // for a path near the top.
    Step(4);
    return RedDotMananger::Instance()->GetValue(path);
  }
};

TEST_F(RedDotChecksTest, DrawsFollowTicketsAndTheClock) {
  // Adds the difference, so the bag holds exactly 9 tickets whatever the account started with.
  // That is one short of a ten-draw, and the 1 below comes from the free draw.
  ItemHelper::AddItemByFlag(ItemFlag::Lucky, 9 - ItemHelper::GetCountByFlag(ItemFlag::Lucky));
  EXPECT_EQ(Dot(LuckyRedPointPath), 1);
  // Uses up the free draw and leaves the 9 tickets, as the single ticket added next is enough for
  // ten.
  GetSystem<LuckySystem>().OneLuckyDraw(kLuckyPoolId);
  EXPECT_EQ(Dot(LuckyRedPointPath), 0);
  ItemHelper::AddItemByFlag(ItemFlag::Lucky, 1);
  EXPECT_EQ(Dot(LuckyRedPointPath), 1);
  // Now 100 tickets: the ten-draw and the hundred-draw count one each.
  ItemHelper::AddItemByFlag(ItemFlag::Lucky, 90);
  EXPECT_EQ(Dot(LuckyRedPointPath), 2);
  // One past the recovery time brings the free draw back as the third.
  JumpClock(GetModel<LuckyModel>().GetLuckyPoolData(kLuckyPoolId)->Cfg->FreeRecoverTime + 1);
  EXPECT_EQ(Dot(LuckyRedPointPath), 3);
}

TEST_F(RedDotChecksTest, PaidRewardsAreDarkForWhoeverNeverPaid) {
  EXPECT_EQ(Dot(OverChargePointPath), 0);
  EXPECT_EQ(Dot(BoxPointPath), 0);
  // Both rights are written straight into the models and no event is sent, so the badges have to
  // follow the state itself.
  GetModel<UserModel>().OverChargeActivateUnixTime = kFirstStartTime;
  GetModel<MallModel>().IsBuyForeverPrivilege = true;
  EXPECT_EQ(Dot(OverChargePointPath), 1);
  EXPECT_EQ(Dot(BoxPointPath), 1);
}

TEST_F(RedDotChecksTest, QuickRepetitionNeedsAPassATurnAndStamina) {
  auto& user = GetModel<UserModel>();
  // A new account has turns and stamina, but has not yet passed the plot that opens quick
  // repetition.
  EXPECT_EQ(Dot(QuickPointPath), 0);
  UserDataManager::Instance().MarkPlotSeen(Tables().Lock.DataList.front().PassPlotID);
  EXPECT_EQ(Dot(QuickPointPath), 1);
  // Sets the used turns to the maximum, so none is left.
  user.CurQuickRepetitionNum = GetSystem<UserSystem>().GetCurQuickRepetitionMaxNum();
  EXPECT_EQ(Dot(QuickPointPath), 0);
  // The number of used turns stays the same; the privilege raises the maximum above it.
  GetModel<MallModel>().IsBuyForeverPrivilege = true;
  EXPECT_EQ(Dot(QuickPointPath), 1);
  // Takes away exactly what is there, so stamina is the one condition that fails.
  user.ChangePower(-user.Power());
  EXPECT_EQ(Dot(QuickPointPath), 0);
}

TEST_F(RedDotChecksTest, ElixirsLightUpUntilTheyAreTakenOrTheTopIsReached) {
  const int elixir = Tables().Elixir.DataList.back().ID;
  EXPECT_EQ(Dot(SoulDYPointPath), 0);
  ItemHelper::AddItem(elixir, 1);
  EXPECT_EQ(Dot(SoulDYPointPath), 1);
  GetSystem<VitalSpiritSystem>().OneClickAddExp();
  EXPECT_EQ(Dot(SoulDYPointPath), 0);
  // At the highest level even 999 elixirs must leave the badge dark, since they can raise nothing.
  GetModel<VitalSpiritModel>().Level = ConfigManager::Constants().MaxZhenYuanLvl;
  ItemHelper::AddItem(elixir, 999);
  EXPECT_EQ(Dot(SoulDYPointPath), 0);
}

TEST_F(RedDotChecksTest, ATalentsBadgeMovesFromItsItemsToItsNode) {
  // The same kind of item is picked by its type and sign, not by a fixed ID, so the test needs at
  // least one such row in the table.
  const auto isTreeItem = [](const auto& item) { return item.Type == 3 && item.ChildSign == "GF"; };
  const std::string items = TalentItemsPath(TalentGFPointPath);
  const TalentNode* root = GetSystem<TalentTreeSystem>().GetTalentNodeListByType(cfg::TalentTreeType::GFTREE).front();
  const std::string node = TalentNodePath(TalentGFPointPath, root->Row().Name);
  ItemHelper::AddItem(std::ranges::find_if(Tables().Item, isTreeItem)->ID, 99);
  EXPECT_EQ(std::pair(Dot(items), Dot(node)), std::pair(1, 0));
  // Gives exactly the cost of the root's next level. The 99 items are still in the bag, yet their
  // badge goes out once the node itself can be upgraded.
  ItemHelper::AddItemByFlag("treeGFExp", root->NextLvlCfg()->UpgradeCost.Num);
  EXPECT_EQ(std::pair(Dot(items), Dot(node)), std::pair(0, 1));
}

TEST_F(RedDotChecksTest, FavouriteGiftsCountTwice) {
  const int id = ConfigManager::Constants().FriendViewSort.front();
  const PartnerDefine& stage = *GetModel<PartnerModel>().GetCurPartnerDefineByPartnerID(id);
  const auto& gift = Tables().Gift.Get(stage.Gifts.front());
  // The most gifts that stay below the threshold when each counts twice. With a threshold of 100
  // and 5 per gift, 99 / 10 gives 9 gifts worth 90, and the tenth reaches 100. If gifts counted
  // once, the badge would still be dark after the extra one.
  ItemHelper::AddItem(gift.ItemID, (stage.PredicateFavorability - 1) / (2 * gift.AddFavorability));
  EXPECT_EQ(Dot(PartnerGiftPath(id)), 0);
  ItemHelper::AddItem(gift.ItemID, 1);
  EXPECT_EQ(Dot(PartnerGiftPath(id)), 1);
}

TEST_F(RedDotChecksTest, ArrowsCountWhatLiesOffThePage) {
  SetConstant(&cfg::VerticalDefine::FriendViewSort, {1, 2, 3, 4, 5});
  // Lights the two ends of the list, so each arrow has one partner to count while both lie off the
  // page.
  for (const int id : {1, 5}) RedDotMananger::Instance()->ChangeValue(PartnerGiftPath(id), 1);
  Step(2);
  SendEvent(PartnerDirectionEvent{1});
  EXPECT_EQ(std::pair(Dot(PartnerLeftPointPath), Dot(PartnerRightPointPath)), std::pair(1, 1));
  // Moving on by one brings partner 5 onto the page, so the right arrow goes dark while partner 1
  // still counts on the left.
  SendEvent(PartnerDirectionEvent{2});
  EXPECT_EQ(std::pair(Dot(PartnerLeftPointPath), Dot(PartnerRightPointPath)), std::pair(1, 0));

  const auto& gifts = Tables().OverflowGift.DataList;
  GetModel<MallModel>().NewGiftList = {gifts.at(0).ID, gifts.at(1).ID, gifts.at(2).ID};
  SendEvent<ActivityGiftEvent>();
  SendEvent(GiftDirectionEvent{1});
  SendEvent(GiftDirectionEvent{-1});
  // All three gifts count in the total, but the one on the page belongs to neither arrow.
  EXPECT_EQ(std::tuple(Dot(GiftPointPath), Dot(GiftPointLeftPath), Dot(GiftPointRightPath)), std::tuple(3, 1, 1));
}

TEST_F(RedDotChecksTest, AFullBagLightsSoulsAndRelics) {
  const std::string relic = PartnerRelicUpPath(ConfigManager::Constants().FriendViewSort.front());
  EXPECT_EQ(Dot(WeaponPointPath) + Dot(relic), 0);
  GrowAccount();
  // Items with a flag get an amount of 0, so the bag is filled with the plain ones only.
  for (const auto& item : Tables().Item) ItemHelper::AddItem(item.ID, item.Flag.empty() ? 999 : 0);
  EXPECT_EQ(Dot(WeaponPointPath), 1);
  EXPECT_EQ(Dot(relic), 1);
}

TEST_F(RedDotChecksTest, TheLevelPassLightsWhileAReachedLevelHasSomethingToTake) {
  const auto& levels = Tables().UpgradeRewardContent.DataList;
  ASSERT_GE(levels.size(), 2U);
  EXPECT_EQ(Dot(UpgradeRewardPointPath), 0);
  // Gives just the experience for the first rewarded level. The two assertions after it make sure
  // that the second level is out of reach, so that one reward alone explains the badge.
  GetSystem<VitalSpiritSystem>().AddExp(Tables().PlayerLevel.Get(levels[0].Level).ExpInTotal, true);
  ASSERT_GE(GetModel<VitalSpiritModel>().Level, levels[0].Level);
  ASSERT_LT(GetModel<VitalSpiritModel>().Level, levels[1].Level);
  EXPECT_EQ(Dot(UpgradeRewardPointPath), 1);

  Open<UpgradeRewardView>();
  Click("Adapter/0/GetButton");
  Click("GainsDialogView/sureButton");
  EXPECT_EQ(Dot(UpgradeRewardPointPath), 0);
  // The purchase opens a further reward on the level whose first one was just taken, so the same
  // line can be claimed a second time.
  GetModel<MallModel>().SetUpgradeRewardPurchaseStatus(true);
  SendEvent<UpgradeRewardPurchaseEvent>();
  EXPECT_EQ(Dot(UpgradeRewardLevelPath(levels[0].Level)), 1);
  Click("Adapter/0/GetButton");
  Click("GainsDialogView/sureButton");
  EXPECT_EQ(Dot(UpgradeRewardPointPath), 0);
}

// Nothing is sent at midnight, yet a new day opens the next day's newbie tasks.
TEST_F(RedDotChecksTest, ANewDayLightsWhatItOpensWithoutARestart) {
  const auto& days = Tables().NewbieTask.DataList;
  ASSERT_GE(days.size(), 2U);
  const int login = days[1].TaskIdList.front();
  ASSERT_EQ(Tables().TaskData.Get(login).TaskTypeStr, TaskConst::Login);
  // The login count already satisfies the task of day 2, so the day alone keeps its badge dark.
  GetModel<TaskModel>().TaskConTypeCurProgressDict[TaskConst::Login] = 2;
  SendEvent<NewbieTaskPointEvent>();
  EXPECT_EQ(Dot(NewbieTaskPath(2, login)), 0);
  // Only the clock moves here: an event sent by the test would hide a check that fails to notice
  // the new day.
  JumpClock(kDay);
  EXPECT_EQ(Dot(NewbieTaskPath(2, login)), 1);
}

// A path that a template misspells would stay dark for ever, and so would one that no template shows.
TEST_F(RedDotChecksTest, TemplatesShowEveryFixedPathAndNoOther) {
  std::set<std::string> shown;
  for (const UIViewInfo& view : ViewRegistry::All()) {
    const auto screen = Template::FromAddress(view.path)->Instantiate(nullptr);
    // Inactive objects are searched too, as a badge may sit in a part of the screen that starts
    // hidden.
    for (const auto& badge : screen->GetComponentsInChildren<RedPointHelper>(Search::IncludeInactive)) {
      // A badge without a path in its template can be given one from code through HandAddRegister,
      // so it is no misspelling.
      if (!badge->Path.empty()) shown.insert(badge->Path);
    }
    DestroyImmediate(screen);
  }
  // Paths built for a single partner, task, level or talent are left out, because they depend on
  // an ID or a name. A new fixed path has to be added here along with its badge, or the last check
  // fails.
  const std::set<std::string> fixed = {LuckyRedPointPath,
                                       LuckyFreeRedPointPath,
                                       LuckyTenRedPointPath,
                                       LuckyOneHundredRedPointPath,
                                       WeaponPointPath,
                                       TalentPointPath,
                                       TalentGFPointPath,
                                       TalentZFPointPath,
                                       TalentFLPointPath,
                                       TalentDYPointPath,
                                       PartnerPointPath,
                                       PartnerLeftPointPath,
                                       PartnerRightPointPath,
                                       WelkinPointPath,
                                       WelkinUpPointPath,
                                       WelkinADPointPath,
                                       SoulUpPointPath,
                                       SoulDYPointPath,
                                       ReincarnationPointPath,
                                       QuickPointPath,
                                       BoxPointPath,
                                       BoxOneKeyPointPath,
                                       OverChargePointPath,
                                       GiftPointPath,
                                       GiftPointLeftPath,
                                       GiftPointRightPath,
                                       AchievePointPath,
                                       AchieveTJPointPath,
                                       AchieveJQPointPath,
                                       AchieveCHPointPath,
                                       NewbieTaskPointPath,
                                       VIPDailyRewardPointPath,
                                       VIPGetRewardPointPath,
                                       DovOrozOvoPointPath,
                                       DovOrozOvoTreasurePointPath,
                                       DovOrozOvoDailyPointPath,
                                       UpgradeRewardPointPath};
  // Erasing returns 0 for a path that no template shows, which fails the check. Whatever remains
  // in the set afterwards is a path that a template uses but no constant here names.
  for (const std::string& path : fixed) EXPECT_TRUE(shown.erase(path)) << path << " has no badge";
  EXPECT_THAT(shown, testing::IsEmpty());
}

}  // namespace
}  // namespace Game

/*
 * Drives the talent tree, partner, relic, immortal and talent systems directly, without opening
 * screens. Tests build their state with the fixture's helpers, send events, then read the outcome
 * from the current life, the bag or a model. Resets, restarts and reloads sit between the steps
 * because many rules concern what survives them and what must not be granted twice.
 */
#include "game/companions/companion_events.h"
#include "game/companions/companions_test.h"
#include "game/items/souls/general_soul_system.h"
#include "game/items/techniques/treasure_model.h"
#include "game/liferun/run_events.h"
#include "game/progression/tasks/task_events.h"

namespace Game {
namespace {

using enum AttrType;
using testing::ElementsAre;

class CompanionRules : public CompanionsTest {
 protected:
  // The reset comes first, so a bonus found afterwards was granted for the new life and is not
  // left over.
  static void BeginNextLife() {
    CurrentLife().ResetValue();
    SendEvent<LifeStartEvent>();
  }

  static void SetCultivation(int value) { CurrentLife().AllAttrsCtrl.SetValue(XW, value, "test"); }

  void RestartAndContinue() {
    GameStorageSystem::SaveData();
    Restart();
    GameStorageSystem::LoadData();
  }
};

TEST_F(CompanionRules, ATreeIsRaisedInOrderAndResetForAllItCost) {
  // 29 pays the first level (10) and leaves 19 against 20 for the second. With 21 more there are
  // 40: 20 go to the root, 10 to the branch, 10 remain.
  ItemHelper::AddItem(kExp, 29);
  EXPECT_TRUE(Trees().Upgrade(kRoot));
  EXPECT_EQ(Attr(ML), 2);
  EXPECT_FALSE(Trees().Upgrade(kBranch)) << "its root is too low";
  EXPECT_FALSE(Trees().Upgrade(kRoot)) << "one short";

  ItemHelper::AddItem(kExp, 21);
  EXPECT_TRUE(Trees().Upgrade(kRoot));
  EXPECT_EQ(Attr(ZH), 9) << "a level holds totals";
  EXPECT_EQ(Attr(ML), 0) << "the new level dropped it";
  EXPECT_FALSE(Trees().Upgrade(kRoot)) << "at its top";
  EXPECT_TRUE(Trees().Upgrade(kBranch));
  EXPECT_EQ(ItemHelper::GetCount(kExp), 10);
  Learn({kDiscount});

  Restart();
  EXPECT_TRUE(Trees().GetTalentNodeById(kRoot)->Links().at(0).isActive);
  Trees().Reset(cfg::TalentTreeType::GFTREE);
  // 40 comes back for the root's two levels and the branch. The pill tree is another type, so its
  // discount outlives this reset.
  EXPECT_EQ(ItemHelper::GetCount(kExp), 50);
  EXPECT_FALSE(Trees().GetTalentNodeById(kRoot)->Links().at(0).isActive);
  EXPECT_NE(Trees().GetDanyaoDiscountTalentCfg(), nullptr);
  Trees().Reset(cfg::TalentTreeType::DYTREE);
  EXPECT_EQ(Trees().GetDanyaoDiscountTalentCfg(), nullptr);
  Restart();
  EXPECT_FALSE(Trees().CheckTalentNodeIsActive(kRoot));
}

TEST_F(CompanionRules, TreeBonusesReachEveryLaterLifeOnce) {
  const auto techniqueBonus = [] { return GetModel<TreasureModel>().AttrsCtrl.GetValue(XWP); };
  GameStorageSystem::SaveData();
  Learn({kRoot, kBirth, kScale});
  GameStorageSystem::LoadData();  // a life from before they were learned
  for (int life = 0; life < 3; ++life) {
    if (life == 2) Restart();
    BeginNextLife();
    // A repeated start event within one life must not double the bonuses to 10, 12, 20.
    SendEvent<LifeStartEvent>();
    EXPECT_EQ(std::tuple(Attr(ZH), Attr(JJ), techniqueBonus()), std::tuple(5, 6, 10)) << life;
  }
  Trees().Reset(cfg::TalentTreeType::GFTREE);
  BeginNextLife();
  EXPECT_EQ(std::tuple(Attr(ZH), Attr(JJ), techniqueBonus()), std::tuple(0, 0, 0));
}

TEST_F(CompanionRules, NodesAnswerSalesAndTalismansUntilTheyAreReset) {
  Learn({kSale, kSale, kTrace, kCharm});
  TakeToasts();
  SendEvent(SellItem{kBook});
  // The second level's 10 percent replaces the first's 5: a tenth of the price 333, fraction
  // dropped.
  EXPECT_EQ(CurrentLife().Stone(), 33);
  EXPECT_THAT(TakeToasts(), ElementsAre("天赋:奇货发动,额外获得灵石33"));

  SendEvent(SellItem{kFormation});
  SendEvent(SellItem{kFormation});
  EXPECT_EQ(Attr(WKP), 8);

  SendEvent(UseFuluEvent{});
  // The sum is compared so that the test need not know which attribute got the 2 points.
  EXPECT_EQ(Attr(ZH) + Attr(QY) + Attr(JJ) + Attr(ML) + Attr(FK) + Attr(WK) + Attr(TZ) + Attr(XW), 2);

  SendEvent(SellItem{999});
  EXPECT_EQ(log.TakeErrors(), 2) << "each logs its own";

  Trees().Reset(cfg::TalentTreeType::GFTREE);
  SendEvent(SellItem{kBook});
  EXPECT_EQ(CurrentLife().Stone(), 33);
}

TEST_F(CompanionRules, FettersLendATalent) {
  Learn({kLoan});
  // Empty means no event came, which differs from an event carrying false. The exchange below
  // empties it again, so each count has to send its own event, even 3 to 4, where QY stays 7.
  std::optional<bool> announced;
  const IUnregister listener =
      RegisterEvent<GFGiveTalentEvent>([&](const GFGiveTalentEvent& event) { announced = event.isActive; });
  for (const auto& [count, luck] : {std::pair{2, 0}, {3, 7}, {4, 7}, {2, 0}}) {
    SendEvent(FetterCountChange{count});
    EXPECT_EQ(Attr(QY), luck) << count;
    EXPECT_EQ(std::exchange(announced, {}), luck > 0) << count;
  }
  listener.Unregister();
}

TEST_F(CompanionRules, ABatchOfItemsSucceedsWhenAnyConverts) {
  // Three notes convert at 10 each. The shard has no exchange, so a batch of it alone fails.
  const std::array items{ItemHelper::AddItem(kNotes, 3), ItemHelper::AddItem(kShard, 1)};
  EXPECT_TRUE(Trees().OneKeyUseItem(items));
  EXPECT_EQ(ItemHelper::GetCount(kExp), 30);
  EXPECT_FALSE(Trees().OneKeyUseItem(std::span(items).last(1)));
}

TEST_F(CompanionRules, TasksHearOfLevelsAndStages) {
  std::vector<std::string> heard;
  const IUnregister listener = RegisterEvent<TaskProcessEvent>([&](const TaskProcessEvent& event) {
    heard.push_back(fmt::format("{}{}{}", event.TaskStrId, event.IsCheck ? '=' : '+', event.Value));
  });
  Learn({kRoot, kRoot, kBranch});
  // Steps are sent as '+', totals from CheckTask as '='. The totals count nodes that reached a
  // level: root and branch both have level 1, only the root has level 2.
  Trees().CheckTask();
  Court(kLead, 2);
  Partners().CheckTask();
  EXPECT_THAT(heard, ElementsAre("TalentLevel_1+1", "TalentLevel_2+1", "TalentLevel_1+1", "TalentLevel_2=1",
                                 "TalentLevel_1=2", "PartnerStage_1+1", "PartnerStage_1=1"));
  listener.Unregister();
}

TEST_F(CompanionRules, ATalentThatRaisesWhatItWatchesAppliesOnceInEachLife) {
  for (int life = 0; life < 2; ++life) {
    BeginNextLife();
    SetCultivation(99);
    CurrentLife().AddTalent(kHigh);
    EXPECT_EQ(Attr(ML), 0);
    SetCultivation(100);
    // The talent's XW 5 raises the attribute it watches. Were that to set it off again, XW would
    // be 110 and ML 6.
    EXPECT_EQ(std::pair(Attr(XW), Attr(ML)), std::pair(105, 3)) << life;
  }
  RestartAndContinue();
  SetCultivation(101);
  EXPECT_EQ(Attr(ML), 3) << "not given again";
  // Even with the talent's own 5 added, 94 stays under the threshold of 100.
  SetCultivation(94);
  EXPECT_EQ(std::pair(Attr(XW), Attr(ML)), std::pair(94, 0));
  SetCultivation(100);
  CurrentLife().RemoveTalent(kHigh);
  SetCultivation(200);
  EXPECT_EQ(Attr(ML), 0);
}

TEST_F(CompanionRules, ATalentThatASoulSwitchesOnScalesThatSoul) {
  // Read before UseTables below replaces the table it comes from.
  const int soul = ConfigManager::Tables().SoulBase.DataList.front().ID;
  UseTables(fmt::format(R"(
    Vertical: {{OverXTalent: 100}}
    replace: [SoulTalent]
    SoulBase: {{ID: {}, BaseEffect: {{XW: 100, TZ: 20}}}}
    Talent: {{ID: 503, Over100Attr: XW, ToFabaoAttr: {{TZP: 100}}}}
  )",
                        soul));
  // Held first, the talent waits below its threshold. The soul's XW 100 then switches it on, and
  // TZP 100 doubles the TZ 20 of that same soul.
  CurrentLife().AddTalent(kSoulBoost);
  GetSystem<GeneralSoulSystem>().AddSoulItem(soul);
  EXPECT_EQ(Attr(TZ), 40);
}

TEST_F(CompanionRules, PartnersAndRelicsEndowALife) {
  Court(kLead, 1);
  Court(kOther, 4);
  RaiseRelic(kLead, 3);
  RaiseRelic(kOther, 4);
  Favour().AddFavorability(kLead, 999, true, true);
  ItemHelper::AddItem(kShard, 1);
  EXPECT_FALSE(Partners().UpRelicByPartnerId(kLead)) << "one short";
  ItemHelper::AddItem(kShard, 9);
  EXPECT_FALSE(Partners().UpRelicByPartnerId(kOther)) << "at its top";
  EXPECT_FALSE(Partners().UpRelicByPartnerId(kWithoutRelic));

  for (const bool hasSeenHerPlot : {false, true}) {
    Partners().ChooseFemaleLead(kLead);
    Partners().AddPartnerAttrToUserdataManager();
    Partners().InitEachGame();
    EXPECT_EQ(Attr(TZ), 30) << "both partners', and the lead's once more";
    EXPECT_EQ(Attr(WK), 20);
    EXPECT_EQ(Attr(XW), 7) << "every level of both relics";
    EXPECT_EQ(Attr(QY), 100) << "only the lead's completed stage";
    // Both partners have passed the stage that names plot 77, yet FK is 4 and not 8: the plot
    // bonus is the lead's alone.
    EXPECT_EQ(Attr(FK), hasSeenHerPlot ? 4 : 0);
    EXPECT_EQ(GetModel<GeneralSoulModel>().AttrsCtrl.GetValue(FKP), hasSeenHerPlot ? 5 : 0);
    UserDataManager::Instance().MarkPlotSeen(77);
    Restart();
  }
}

TEST_F(CompanionRules, ARelicIsReadFromAnyStoredText) {
  // Text without two numbers leaves the relic asleep at 0, 0 with a warning: "3" and "a_b" here.
  // Numbers past the table are cut to its top, so 1_9 gives 1, 2.
  const std::pair<const char*, RelicRank> cases[] = {
      {"2_1", {2, 1}}, {"3", {0, 0}}, {"a_b", {0, 0}}, {"1_9", {1, 2}}, {"9_9", {2, 2}}};
  for (const auto& [text, rank] : cases) {
    Favour().PartnerRelicCurStageAndLevelDict[kLead] = text;
    Partners().InitRelic();
    const Relic& relic = *Partners().GetRelicByPartnerId(kLead);
    EXPECT_EQ((RelicRank{relic.CurStage(), relic.CurLevel()}), rank) << text;
  }
  EXPECT_EQ(log.TakeWarnings("starts asleep"), 2);
}

TEST_F(CompanionRules, ADownloadedRecordTakesThePlaceOfTheOld) {
  Court(kOther, 1);
  Favour().DownloadCloudGameSave(
      {{"PartnerModel",
        R"({"partnerFavorability": {"1001": 400, "4242": 5}, "PartnerRelicCurStageAndLevelDict": {"1001": "1_2"}})"}});
  EXPECT_EQ(Favour().GetCurPartnerStageByPartnerID(kLead), 2);
  // The lead's new 400 brings TZ 10. A total of 20 would mean that the other partner's old favour
  // was still counted.
  EXPECT_EQ(Favour().totalGains.GetOr(TZ), 10);
  EXPECT_EQ(Partners().GetRelicByPartnerId(kLead)->CurLevel(), 2);
  Restart();
  EXPECT_EQ(Partners().GetPartnersList().size(), 7);
  EXPECT_EQ(Favour().partnerFavorability.GetOr(4242), 5) << "kept, though no table knows her";
}

TEST_F(CompanionRules, AnImmortalOffersNewTalentsAndComesBackWithItsLife) {
  UseTables(R"(
    Talent: [{ID: 1, Quality: SS}, {ID: 2, Quality: S, AttrDesc: 二}, {ID: 3, Quality: S}]
    Immortals: [{ID: 1, Stage: 甲, AddTal: [1, 2, 3]}, {ID: 2, Stage: 乙, AddTal: [1, 2, 3]}]
  )");
  Immortal().ConfirmImmortalType(1);
  // With 2 passed over, 3 is the only other talent of quality S, so the result is fixed.
  EXPECT_EQ(Immortal().AdvenceUpStageGetTalentID(2), 3);
  Immortal().AddTalentToUserDataManager(2);
  RestartAndContinue();
  EXPECT_THAT(CurrentLife().listTalent, ElementsAre(2));
  EXPECT_EQ(Immortal().ShownStage()->ID, 1);
  EXPECT_EQ(Immortal().AdvenceUpStageGetTalentID(3), 1) << "no other of quality S is left";
  EXPECT_THAT(Immortal().GetGainsString(),
              testing::StartsWith("甲：<color=#E5890A>二</color>\n<color=#A9B1BA>乙：随机天赋\n</color>"));
  CurrentLife().ResetValue();
  EXPECT_EQ(Immortal().NextStage(), nullptr);
}

}  // namespace
}  // namespace Game

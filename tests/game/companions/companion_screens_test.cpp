/*
 * Plays the companion screens through clicks, holds and taps on named widgets, and checks the
 * texts and toasts they show along with the models behind them. An action may finish some frames
 * after its click, so many checks wait with Appears, ExpectToast or WaitUntil. Several tests start
 * from model state set by the fixture's helpers and let the screen take the remaining steps; some
 * restart the game to see what was stored.
 */
#include "game/companions/companion_screens.h"

#include "drive/lives.h"
#include "game/companions/companions_test.h"
#include "game/companions/female_lead/female_lead_select_view.h"
#include "game/companions/female_lead/female_lead_view.h"
#include "game/companions/partner/partner_list_view.h"
#include "game/companions/partner/partner_view.h"
#include "game/companions/relic/relic_view.h"
#include "game/hub/hub_screens.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/start/run_start.h"
#include "game/state/user/user_model.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class CompanionScreens : public CompanionsTest {
 protected:
  // Also used to show that a text stays away; EXPECT_FALSE then sits out the whole wait, so a late
  // appearance is caught.
  bool Appears(std::string_view text) {
    return WaitUntil([&] { return Shows(text); }, 3);
  }

  void ExpectToast(const Widget& button, std::string_view toast) {
    // Old toasts are dropped first, and ElementsAre allows exactly one new one. The wait's own
    // result is not checked, since an empty list fails that match anyway.
    TakeToasts();
    Click(button);
    // A step is told of once it is on the disk.
    std::vector<std::string> toasts;
    WaitUntil([&] { return !(toasts = TakeToasts()).empty(); });
    EXPECT_THAT(toasts, ElementsAre(toast));
  }

  // The second immortal, in the year of its third stage.
  void ComeToAnOffer() {
    Immortal().ConfirmImmortalType(2);
    // The index counts from zero: 2 is the third stage, shown as Lv.3.
    Immortal().nextIndex = 2;
    // Both entries fall in year 30, so another stage would be due at once if one a year were not
    // the rule.
    PlotManager::Instance().PetUpDict = {{12, 30}, {13, 30}};
    CurrentLife().SetLifeCurr(29);
    Immortal().JudgeUpStage();
    ASSERT_FALSE(Appears("Lv.3"));
    CurrentLife().SetLifeCurr(30);
    Immortal().JudgeUpStage();
    ASSERT_TRUE(Appears("Lv.3"));
  }
};

TEST_F(CompanionScreens, ItemsBecomeExperienceAndExperienceANode) {
  ItemHelper::AddItem(kNotes, 40);
  Await(OpenView<TalentTreeView>());
  EXPECT_TRUE(Shows("功法天赋"));
  // Cells are numbered from zero by Pos: the root, Pos 2, is cell 1 and the branch, Pos 5, is cell
  // 4.
  Click("GridView/1/button");
  ExpectToast("upgradeBtn", "经验不足");
  Click("TalentNodeView/closeBtn");

  Click("goodsBtn");
  Click("elixirScrollView/0");
  EXPECT_EQ(ItemHelper::GetCount(kExp), 10);
  ASSERT_TRUE(Hold("elixirScrollView/0", 1));
  // One click left 39. The range allows for 6 to 9 notes in the hold, as the test does not fix the
  // exact number.
  EXPECT_THAT(ItemHelper::GetCount(kNotes), testing::AllOf(testing::Ge(30), testing::Le(33)));
  ClickText("阵法");
  ExpectToast("OneKeyBtn", "无物品可使用");
  ClickText("功法");
  ExpectToast("OneKeyBtn", "使用道具成功");
  EXPECT_THAT(Texts(), Contains("400"));
  Click("TalentTreeView/exitButton");

  Click("GridView/4/button");
  EXPECT_TRUE(Appears("前置条件未满足"));
  Click("TalentNodeView/closeBtn");
  Click("GridView/1/button");
  ClickText("解锁");
  ClickText("升级");
  EXPECT_TRUE(Shows("已达到最大等级"));
  Click("TalentNodeView/closeBtn");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"2/2", "370"}));
  Click("resetBtn");
  EXPECT_FALSE(Shows("2/2"));

  Await(OpenView<TalentTreeView>(TalentTreeViewParam{.type = cfg::TalentTreeType::DYTREE}));
  EXPECT_TRUE(Shows("丹药天赋"));
}

TEST_F(CompanionScreens, GiftsRaiseFavourByTheStagesFavourites) {
  ItemHelper::AddItem(kCake, 20);
  ItemHelper::AddItem(kFlower, 1);
  const auto view = Open<PartnerView>();
  const Handle<CellGroup> marks = view->ui->favourBar->marks;
  // Stage 0 needs 100 and stage 1 another 300, so this mark sits at 100 of 400, a quarter of the
  // way.
  EXPECT_EQ(marks->At<SceneObject>(1)->Transform().AnchoredPosition().x, 250);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"0%", "25%", "100%", "0/100"}));

  // A gift is shown once it is on the disk.
  Click("GiftsScrollView/0");
  ASSERT_TRUE(Appears("0/300"));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"0/300", "又见"}));
  EXPECT_EQ(view->ui->SkeletonAnimBig->CurrentAnimation(), "Love2");
  Click("GiftsScrollView/0");
  EXPECT_TRUE(Appears("20/300")) << "the flower is her favourite now";
  EXPECT_EQ(view->ui->GiftsScrollView->ItemCount(), 1);

  // The lead has 120 of 400. At 50 a cake the hold takes six, ending at 420; with the first one,
  // seven of 20 are gone and 13 remain.
  ASSERT_TRUE(Hold("GiftsScrollView/0", 3));
  EXPECT_TRUE(Shows("已满级"));
  ExpectToast("GiftsScrollView/0", "当前已达到最大好感");

  Click("heads/1");
  Click("nvZhuFigureButton");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"0/100", "你好"})) << "not the former partner's stage";

  Open<PartnerListView>();
  EXPECT_TRUE(Shows("好感已满"));
  Click("partnerListScrollView/0");
  EXPECT_EQ(view->PartnerID(), kLead);

  StepSeconds(5);
  // No explicit save precedes this, so the values below must already be in storage.
  RestartAsIfKilled();
  EXPECT_EQ(Favour().partnerFavorability.at(kLead), 420);
  EXPECT_EQ(ItemHelper::GetCount(kCake), 13);
}

TEST_F(CompanionScreens, AHoldThatUsesUpAGiftLeavesTheNextAlone) {
  ItemHelper::AddItem(kFlower, 2);
  ItemHelper::AddItem(kCake, 5);
  Court(kLead, 1);
  Open<PartnerView>();
  // Two flowers give 40 favour, far from the 300 of this stage, so the hold ends because the
  // cell's gift ran out. The cakes then move into cell 0 under the same press.
  ASSERT_TRUE(WaitUntil([&] { return Hold("GiftsScrollView/0", 2); }));
  EXPECT_EQ(ItemHelper::GetCount(kFlower), 0);
  EXPECT_EQ(ItemHelper::GetCount(kCake), 5);
}

TEST_F(CompanionScreens, ARelicIsWokenAndRaisedAsFarAsFavourAllows) {
  Open<PartnerView>();
  Click("RelicBtn");
  ExpectToast("UpBtn", "材料不足");
  // Exactly four steps at 2 each. A refused press that used shards would leave the last step
  // unpaid.
  ItemHelper::AddItem(kShard, 8);
  EXPECT_TRUE(WaitUntil([this] { return Shows("8/2"); }));
  ExpectToast("UpBtn", "唤醒成功");
  EXPECT_TRUE(Shows("专属属性加成:气运大涨"));

  // Keeps the closed screen alive long enough to be opened again, so the redraw of a reused one is
  // exercised.
  GetSingletonView<RelicView>()->ui->destroyDelay = 5;
  Click("RelicView/CloseBtn");
  Click("RelicBtn");
  ExpectToast("UpBtn", "祭练成功");
  EXPECT_TRUE(Shows("突破条件:好感不够")) << "a reused screen still redraws";
  ExpectToast("UpBtn", "好感不够");
  Court(kLead, 1);
  ExpectToast("UpBtn", "突破成功");
  ExpectToast("UpBtn", "祭练成功");
  // No shards are left either, so the top level is reported ahead of missing material.
  ExpectToast("UpBtn", "已满级");

  Click("PreViewBtn");
  EXPECT_TRUE(Appears("修为+4"));
  EXPECT_TRUE(Shows("修为+0%"));
  Click("PartnerAttrMainView/CloseBtn");
  Click("ADBtn");
  EXPECT_TRUE(Appears("今日:2/3"));
}

TEST_F(CompanionScreens, TheImmortalAndThenTheLeadAreChosen) {
  Court(1007, 1);
  Await(OpenView<ImmortalSelectView>());
  Click("selectSecondImmortalButton");
  EXPECT_EQ(GetModel<ImmortalModel>().immortalType, 2);

  Click("FemaleLeadSelectView/right");
  const Handle<PartnerHeadRow> row = GetSingletonView<FemaleLeadSelectView>()->ui->headRow;
  // Seven heads move by three, so the second step reaches the last one and the arrow goes.
  EXPECT_EQ(row->FirstIndex(), 3);
  Click("FemaleLeadSelectView/right");
  EXPECT_EQ(row->FirstIndex(), 6);
  EXPECT_FALSE(row->right->IsActiveSelf());
  Click("heads/6");
  Click("nv_01detailButton");
  EXPECT_TRUE(Appears("体质 +10"));
  ExpectToast(SceneObject::FindActive("BottomObj")->GetComponent<TabBar>()->Tabs()[1]->button, "暂无神器");
  Click("PartnerAttrMainView/CloseBtn");

  Click("gonextButtonn");
  EXPECT_TRUE(WaitUntil([] { return IsViewOpen<AssignAttrView>(); }));
  EXPECT_EQ(Favour().starSelectedIdex, 1007);
  EXPECT_EQ(Attr(AttrType::TZ), 10);
}

TEST_F(CompanionScreens, TheImmortalAndLeadChoicesCanLeadBackHome) {
  Await(OpenView<ImmortalSelectView>());
  Click("ImmortalSelectView/buttonBack");
  // Both conditions are awaited together, home open and the old screen gone, since the change can
  // take several frames.
  EXPECT_TRUE(WaitUntil([] { return IsViewOpen<VitalSpiritView>() && !IsViewOpen<ImmortalSelectView>(); }));

  Await(OpenView<ImmortalSelectView>());
  Click("selectFirstImmortalButton");
  ASSERT_EQ(GetModel<ImmortalModel>().immortalType, 1);
  Click("FemaleLeadSelectView/buttonBack");
  EXPECT_TRUE(WaitUntil([] { return IsViewOpen<VitalSpiritView>() && !IsViewOpen<FemaleLeadSelectView>(); }));
  EXPECT_EQ(GetModel<ImmortalModel>().immortalType, 0);
  EXPECT_FALSE(IsViewOpen<AssignAttrView>());
}

TEST_F(CompanionScreens, OnlyTheFirstRefreshOfAnOfferCostsAVoucher) {
  SetSwitches({.freeAd = false});
  GetModel<UserModel>().AutoSkipAd = true;
  ItemHelper::AddItem(kVoucherItemId, 2);
  const int vouchers = ItemHelper::GetCount(kVoucherItemId);
  ComeToAnOffer();
  Click("refreshButton");
  Click("refreshButton");
  EXPECT_EQ(GetModel<ImmortalModel>().isWatchAD, 2);
  EXPECT_EQ(ItemHelper::GetCount(kVoucherItemId), vouchers - 1);

  Click("selectTalentButton");
  ASSERT_EQ(CurrentLife().listTalent.size(), 1);
  EXPECT_EQ(ConfigManager::Tables().Talent[CurrentLife().listTalent[0]].Quality, cfg::TypeQuality::S);
  Immortal().JudgeUpStage();
  EXPECT_FALSE(Appears("Lv.4")) << "one stage a year";
}

TEST_F(CompanionScreens, AnOfferLeftOpenIsMadeAgainWhenTheLifeGoesOn) {
  UseTables("Immortals: {ID: 1, Years: 2}");
  BeginLife(*this, {});
  for (const char* button : {"buttonCharacter1", "selectFirstImmortalButton", "gonextButtonn", "buttonRandomAssign",
                             "SoulContent/SelectBtn", "buttonEnter"}) {
    Click(button);
  }
  // Taps once per poll until the offer opens; the comma discards the tap's result.
  ASSERT_TRUE(WaitUntil([&] { return Tap("buttonListPlot"), IsViewOpen<ImmortalSelectTalentView>(); }, 30));

  Restart();
  ClickText("确定");
  Click("selectTalentButton");
  EXPECT_EQ(std::pair(CurrentLife().LifeCurr(), Immortal().nextIndex), std::pair(2, 1));
  Click("godButton");
  EXPECT_TRUE(Appears("梳翎：随机天赋"));
}

TEST_F(CompanionScreens, DeathWithdrawsTheOffer) {
  ComeToAnOffer();
  StaticHelper::DeadAction(true);
  // Asks for the stage again, as the withdrawn offer must not return in a life that has ended.
  Immortal().JudgeUpStage();
  StepSeconds(1);
  EXPECT_FALSE(IsViewOpen<ImmortalSelectTalentView>());
}

TEST_F(CompanionScreens, TheShowScreenGivesFavourOnceAMinute) {
  Open<FemaleLeadView>();
  EXPECT_EQ(PartnerManager::Instance().currPartner().Stage().Stage, 0) << "the last row's 0 is no threshold";
  ClickText("闲坐");
  Click("countDownTimeAdComp");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"1000/20000", "多谢"}));
  // Without the jump the second click would fall in the same minute.
  JumpClock(60);
  Click("countDownTimeAdComp");
  EXPECT_TRUE(Shows("2000/20000"));
}

}  // namespace
}  // namespace Game

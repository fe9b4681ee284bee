/*
 * Drives whole stretches of a life on the run screen: taps that live years, auto-play, gains,
 * battles, dungeons and tribulations. Each case begins a life on a few rows of its own, acts
 * through clicks or the screen's own methods, and checks the story's plot, the models and what is
 * shown. Several cases kill the game midway and continue, to prove that what was paid or gained is
 * stored and not granted or charged again. Toasts pile up until TakeToasts empties them, so a case
 * that expects an exact list first takes away those it does not mean.
 */
#include "config/config_manager.h"
#include "engine/templates/template.h"
#include "game/items/formations/zhen_fa_model.h"
#include "game/items/item_events.h"
#include "game/items/item_screens.h"
#include "game/items/souls/general_soul_model.h"
#include "game/items/talismans/fu_lu_system.h"
#include "game/items/techniques/treasure_model.h"
#include "game/liferun/battle/battle_system.h"
#include "game/liferun/run_screen_fixture.h"
#include "game/liferun/screen/item_main_talent.h"
#include "game/progression/progression_screens.h"
#include "game/state/user/user_model.h"

namespace Game {
namespace {

using namespace testing;
using enum AttrType;
using RunScreenTest = RunScreenFixture;

// Takes a position in the table, not an ID, so the cases hold whatever IDs the tables use; at()
// throws if the table is too short.
int SoulAt(size_t index) {
  return ConfigManager::Tables().SoulBase.DataList.at(index).ID;
}

// Begin has already opened the screen for this life. Opening it again and continuing after a kill
// must neither take stamina a second time nor add a star to the soul.
TEST_F(RunScreenTest, ANewLifeCostsStaminaAndGetsItsSoulOnce) {
  Begin();
  const int left = ConfigManager::Constants().UserMaxPowerNum - ConfigManager::Constants().ConsumePowerNum;
  Open<MainView>(MainViewParam{});
  Click(kStory);
  KillAndContinue();
  EXPECT_EQ(GetModel<UserModel>().Power(), left);
  EXPECT_EQ(GetModel<GeneralSoulModel>().getSoulStarById(SoulAt(0)), 1);
  // Place 0 holds the soul given at the start, so the next free one is 1.
  EXPECT_EQ(Screen()->getSoulEmptyPlace(), 1);
  EXPECT_TRUE(Sees("第1年"));
}

// The life starts on plot 1 at age 0, so 16 taps lead to age 16, which is plot 17. The list runs
// from the newest to the oldest: ten entries, from year 16 down to year 7.
TEST_F(RunScreenTest, EachTapLivesAYearAndTheListKeepsTheLatestTen) {
  Begin();
  for (int year = 0; year < 16; ++year) Click(kStory);
  const auto entries = Screen()->ui->plots->GetObject().GetComponentsInChildren<ItemMainPlot>();
  ASSERT_EQ(entries.size(), 10);
  EXPECT_EQ(entries.front()->textContent->GetText(), "第16年");
  EXPECT_EQ(entries.back()->textContent->GetText(), "第7年");
  EXPECT_TRUE(UserDataManager::Instance().HasSeenPlot(17));
  EXPECT_EQ(Screen()->ui->scene->kSkeletonAnim->Skin(), "2_Fanren");
}

TEST_F(RunScreenTest, GainsRiseInTurnAndAMissingPlotSaysSo) {
  Begin("Plot1_1: [{ID: 1, age: 0, text: 生}, {ID: 2, age: 1, text: 得, Author: 某, gain: {stones: 100, TZ: -5}}]");
  Click(kStory);
  // Time for both gains to rise one after the other, in the order the row names them.
  StepSeconds(0.7);
  EXPECT_THAT(TakeToasts(), ElementsAre("<color=#44B861>灵石 +100</color>", "<color=#E73939>体质 -5</color>"));
  EXPECT_THAT(Texts(), IsSupersetOf({"（灵石+100, 体质-5）", "作者:某"}));
  EXPECT_EQ(Screen()->ui->status->textStone->GetText(), std::to_string(CurrentLife().Stone()));
  // No row has age 2, so this tap finds no plot and the player is told.
  Click(kStory);
  EXPECT_TRUE(Sees("没有找到相应的剧情"));
}

TEST_F(RunScreenTest, TheShieldAndTheLimitTipsFollowTheAttributes) {
  Begin();
  SetConstant(&cfg::VerticalDefine::DefaultHDCoefficient, 1.5F);
  const AllAttrsCtrl& attrs = CurrentLife().AllAttrsCtrl;
  SetAttr(XW, 30);
  // The sum times 1.5, written as * 3 / 2 to stay in whole numbers, where a half is dropped. It
  // reads the final values, since those are what the shield is made from.
  EXPECT_EQ(attrs.GetValue(HD), (attrs.GetFinalAttrValue(XW) + attrs.GetFinalAttrValue(TZ)) * 3 / 2);
  // 79 is just below the cap and brings no toast; 80 reaches it and does.
  SetAttr(WuliI, 79);
  SetAttr(FaShuI, 80);
  EXPECT_THAT(TakeToasts(), ElementsAre("法术减免已达上限"));

  Click("MainView/buttonXW");
  EXPECT_THAT(Screen()->ui->bubble->txtTitle->PlainText(), "修为");
  TapAt({540, 800});
  EXPECT_FALSE(Screen()->ui->bubble->IsActiveSelf());
  EXPECT_EQ(PlotId(), 1) << "the tap that puts the note away takes no step";
}

TEST_F(RunScreenTest, AutoPlayCostsOneVoucherCyclesPausesAndStaysUnlocked) {
  Begin();
  GetModel<UserModel>().AutoSkipAd = true;
  // Two presses in one frame may still cost one voucher only: four of the five are left below.
  DoubleClick(Screen()->ui->AutoBtn->GetComponent<Button>());
  Click("CommonSelectView/buttonSure");
  ASSERT_TRUE(WaitUntil([] { return PlotId() == 3; }));
  EXPECT_EQ(ItemHelper::GetCount(kVoucher), 4);
  EXPECT_THAT(TakeToasts(), Contains("自动播放已开启"));

  Click("MainView/buttonRole");
  // Long enough for several steps of auto-play, which must rest while the character sheet is open.
  StepSeconds(5);
  EXPECT_EQ(PlotId(), 3);

  KillAndContinue();
  EXPECT_EQ(Screen()->ui->AutoBtn->AutoImage->SpriteName(), "Ty_Icon_Bofang_4");
  TakeToasts();
  // After the kill, play is off but still unlocked: the first tap starts it with no question
  // asked, the second speeds it up and the third turns it off.
  for (int tap = 0; tap < 3; ++tap) Click("MainView/AutoBtn");
  EXPECT_THAT(TakeToasts(), ElementsAre("自动播放已开启", "自动播放已加速", "自动播放已关闭"));
}

TEST_F(RunScreenTest, GainsInOneFrameEachGetASlotOrGoToTheBag) {
  Begin();
  const cfg::Tables& tables = ConfigManager::Tables();
  const auto technique = [&](size_t i) { return tables.Treasure.DataList.at(i).ID; };
  const auto formation = [&](size_t i) { return tables.ZhenFa.DataList.at(i).ID; };
  // No frame passes between these gains, so each must see the slots the earlier ones took. The
  // life's own soul has place 0: SoulAt(1) gets place 1 and SoulAt(2) the bag. The two techniques
  // fill their two slots, so the second copy of technique(0) goes to the bag, as does formation(1)
  // after formation(0).
  for (const int id : {SoulAt(1), SoulAt(2), technique(0), technique(1), technique(0), formation(0), formation(1)}) {
    Screen()->GetByPlotGains(id);
  }
  // The soul starts with one star. Four copies bring it to five, the most it can have, and the
  // fifth goes to the bag.
  for (int copy = 0; copy < 5; ++copy) Screen()->GetByPlotGains(SoulAt(0));

  EXPECT_THAT(TakeToasts(),
              ElementsAre("物品进入储物袋", "功法已放入背包", "阵法道具已放入背包", "该法宝已满星,物品进入储物袋"));
  for (const int id : {SoulAt(0), SoulAt(2), technique(0), formation(1)}) EXPECT_EQ(ItemHelper::GetCount(id), 1) << id;
  EXPECT_EQ(GetModel<TreasureModel>().SlotOf(technique(1)), 1);
  EXPECT_EQ(GetModel<ZhenFaModel>().SlotOf(formation(0)), 0);

  // Sold while its picture is still on the way.
  SendEvent(TreasureDetailedEvent{.Id = technique(0), .index = 0});
  // Lets the late picture arrive; it must not fill the slot that was emptied meanwhile.
  StepSeconds(2);
  const EquipmentPanel& panel = *Screen()->ui->equipment;
  EXPECT_FALSE(panel.TreasurePlace[0]->filled->IsActiveSelf());
  EXPECT_TRUE(panel.TreasurePlace[1]->filled->IsActiveSelf());
  EXPECT_EQ(panel.soulPlaces->At<ItemMainSoulPlace>(0)->stars->Count(), 5);

  TakeToasts();
  // The third place is still locked in the first period, which is why SoulAt(2) above found no
  // room.
  Click(panel.soulPlaces->At<Button>(2));
  EXPECT_THAT(TakeToasts(), ElementsAre("到炼气期解锁"));
  Click(panel.TreasurePlace[0]->button);
  EXPECT_TRUE(WaitUntil(&IsViewOpen<ItemBagView>));
}

// Plots 1 and 2 are two bouts of one series, and plot 3 is a battle by itself. Winning and losing
// lead to the same plot, so the cases do not depend on who wins; only death leads elsewhere.
constexpr std::string_view kLongBattle = R"(
Plot1_1:
  - {ID: 1, age: 0, text: 一, battle: {WuLi: 1}, bout: first, win: 2, lose: 2, die: 9}
  - {ID: 2, text: 二, battle: {JiMou: 1}, bout: last, win: 3, lose: 3, die: 9}
  - {ID: 3, text: 三, battle: {WuLi: 1}, win: 4, lose: 4, die: 9}
  - {ID: 4, text: 四}
  - {ID: 9, text: 亡, end: Dead})";

TEST_F(RunScreenTest, TapsDuringABattleFightEachBoutOnceAndItUsesUpTheTalisman) {
  Begin(kLongBattle);
  const int talisman = ConfigManager::Tables().ItemFuLu.DataList.front().ID;
  Screen()->GetByPlotGains(talisman);
  // The talisman is gained first, then shown in slot 0 and made active there; the battle has to
  // undo all three.
  Screen()->setPropItem(talisman, 0);
  GetSystem<FuLuSystem>().AddFuLu(talisman, 0);
  EXPECT_EQ(Screen()->GetEmptyPlace(4), 0);

  // Presses once on each pass of the wait, so taps fall before, during and after the bouts.
  ASSERT_TRUE(WaitUntil([] {
    Screen()->OnButtonBGMaskClick();
    return IsViewOpen<BattleView>();
  }));
  // One record for each bout: a tap that fought a bout again would add a third.
  EXPECT_EQ(GetSystem<BattleSystem>().battleDatas.size(), 2);
  EXPECT_EQ(Screen()->ui->battle->mainHurtInfoCtrl->Count(), 2);
  EXPECT_TRUE(Sees("第二战"));
  Click("BattleView/btnSure");
  EXPECT_EQ(PlotId(), 3);
  EXPECT_EQ(ItemHelper::GetCount(talisman), 0);
  EXPECT_FALSE(GetModel<FuLuModel>().IsHasFuLu());
  EXPECT_FALSE(Screen()->ui->scene->FLSkeleton->IsActiveSelf());

  Click(kStory);
  ASSERT_TRUE(Sees("首战"));
  // The battle of plot 3 must not carry over the bouts of the series before it.
  EXPECT_FALSE(Shows("第二战"));
}

// Each tab of a battle's result explains its own figures: 总计 the sum of the fights, every other tab its one fight.
TEST_F(RunScreenTest, EachTabOfABattlesResultExplainsItsOwnFigures) {
  Begin(kLongBattle);
  ASSERT_TRUE(WaitUntil([] {
    Screen()->OnButtonBGMaskClick();
    return IsViewOpen<BattleView>();
  }));
  // A copy, so the expected figures cannot change while the tabs are visited.
  const std::vector<BattleData> fights = GetSystem<BattleSystem>().battleDatas;
  ASSERT_EQ(fights.size(), 2);
  const cfg::VerticalDefine& texts = ConfigManager::Constants();
  constexpr std::array kButtons{"btnWuLiHurt", "btnFashuHurt", "btnTeshuHurt", "btnFinalHurt"};
  constexpr std::array kKinds{"物理", "法术", "属性", "最终"};
  // Opens one figure's note, checks title and text, then taps the corner to put the note away, as
  // it would otherwise lie over the next button.
  const auto explains = [&](size_t kind, const std::string& title, const std::string& text) {
    Click(fmt::format("BattleView/{}", kButtons[kind]));
    EXPECT_TRUE(Shows(title)) << title;
    EXPECT_TRUE(Shows(text)) << text;
    TapAt({10, 10});
  };

  // In the order of kButtons and kKinds, since one index serves all three.
  const std::array<std::string, 4> sums{texts.MultiBattleHurtInfoWuLi, texts.MultiBattleHurtInfoFaShu,
                                        texts.MultiBattleHurtInfoTeshu, texts.MultiBattleHurtInfoFinall};
  // Checked before any tab is chosen: the result opens on the total.
  for (size_t kind = 0; kind < kKinds.size(); ++kind) {
    explains(kind, fmt::format("受到的总{}伤害", kKinds[kind]), sums[kind]);
  }
  for (size_t fight = 0; fight < fights.size(); ++fight) {
    const BattleData& data = fights[fight];
    ClickText(fight == 0 ? "首战" : "第二战");
    // Built from the fight's own record, so a tab that showed the other fight's numbers would fail
    // wherever the two differ. The first bout is fought with WuLi and the second with JiMou.
    const std::array<std::string, 4> own{
        fmt::format("敌方物理伤害{}，", data.wuliEnemyHurt), fmt::format("敌方法术伤害{}，", data.fashuEnemyHurt),
        fmt::format("敌方属性伤害{}，", data.teshuEnemyHurt),
        fmt::format("物理{}、法术{}、属性{}三项相加", data.realWuliHurt, data.realFashuHurt, data.realTeshuHurt)};
    for (size_t kind = 0; kind < kKinds.size(); ++kind) {
      SCOPED_TRACE(fmt::format("fight {}", fight + 1));
      explains(kind, fmt::format("受到的{}伤害", kKinds[kind]), own[kind]);
      EXPECT_FALSE(Shows("受到的总"));
    }
  }
}

TEST_F(RunScreenTest, ALifeContinuedBetweenBoutsShowsThemAndKeepsTheBagShut) {
  Begin(kLongBattle);
  Click(kStory);
  // Plot 2 is the last bout, so the kill falls inside the series.
  ASSERT_TRUE(WaitUntil([] { return PlotId() == 2; }));
  KillAndContinue();
  ClickText("受到0最终伤害");
  Click("BattleStepView/btnWuLiHurt");
  // The enemy's single point of WuLi is still told in full, though the final damage of the bout
  // was 0.
  EXPECT_TRUE(Sees("敌方物理伤害1，"));
  TapAt({10, 10});
  Click("BattleStepView/btnSure");
  Click("MainView/BagBtn");
  EXPECT_TRUE(Sees("处于连续战斗中不可打开背包"));
}

TEST_F(RunScreenTest, GivingUpInABattleShowsNoResult) {
  Begin(kLongBattle);
  // Puts the story straight on plot 3, the battle that stands alone.
  Story().GetPlotDefineByID(3);
  Click(kStory);
  Click("MainView/RebirthBtn");
  ClickText("确定");
  // Waits past the time at which a result could still turn up after the life was given up.
  StepSeconds(4);
  EXPECT_TRUE(CurrentLife().IsDead);
  EXPECT_FALSE(IsViewOpen<BattleView>());
  EXPECT_EQ(PlotId(), 3);
}

TEST_F(RunScreenTest, DungeonsExplainTheirLocksChangeTheSceneAndPromote) {
  Begin(R"(
Plot1_1: [{ID: 1 + n, for: {n: 0..9}, age: n, Years: "$(n)岁：", text: 年}]
Fuben1:
  - {ID: 7, Type: GF, Promotion: 2, BeginPlotID: 70}
  - {ID: 9, Type: DJ, ReqAge: 1, ReqAttrs: {XW: 1}, Promotion: 1, BeginPlotID: 80}
Fuben_1:
  - {ID: 70, text: 洞, end: PassFuben}
  - {ID: 80, text: 雷, gain: {period: 2}, end: PassFuben})");
  // Reads the sprite of the far layer's first child, which tells one landscape from another.
  const auto landscape = [] { return Screen()->ui->scene->kFarObj->Child(0)->GetComponent<Image>()->SpriteName(); };
  // At age 0 in the first period both dungeons are locked, and the entry says what it takes to
  // open it.
  for (const auto& [entry, text] : {std::pair{"GFFuben", "境界达到炼气期且不处于连续剧情中开启"},
                                    {"DJFuben", "1岁后修为达到1且不处于连续剧情中开启"}}) {
    Click(entry);
    EXPECT_THAT(Texts(), Contains(text));
    TapAt({10, 10});
  }
  Click("ZFFuben");
  EXPECT_FALSE(Screen()->ui->bubble->IsActiveSelf()) << "there is no such dungeon to describe";

  // Age 1 meets the tribulation's demands, so it is offered at once. Turning it down must not
  // enter the dungeon, and btnPeriod offers it again.
  Click(kStory);
  Click("RobSureView/btnCancel");
  EXPECT_FALSE(Story().IsInFuBen());
  Click("btnPeriod");
  Click("RobSureView/btnSure");
  EXPECT_EQ(landscape(), "tribulation_far");
  StepSeconds(1);
  // A second into the tribulation the story does not take a tap yet; the click that follows ends
  // it.
  EXPECT_FALSE(Tap(kStory));
  Click(kStory);
  EXPECT_THAT(TakeToasts(), Contains("渡劫成功").Times(1));
  EXPECT_EQ(landscape(), "xian_far");

  // Plot 80 brought period 2, which unlocks this dungeon, and its first plot is 70.
  Click("GFFuben");
  EXPECT_EQ(PlotId(), 70);
}

// The period that the tribulation brings unlocks an achievement, whose dialog opens over the tribulation while it
// plays. Its news must not lie over the dialog's medal, nor be lost or told twice once the player closes it.
TEST_F(RunScreenTest, ATribulationTellsItsNewsOnceTheAchievementItOpenedIsClosed) {
  // Begin empties the table of achievements, so the one given here is the only one that period 2
  // can unlock.
  Begin(R"(
Plot1_1: [{ID: 1 + n, for: {n: 0..9}, age: n, text: 年}]
Fuben1: [{ID: 9, Type: DJ, ReqAge: 1, ReqAttrs: {XW: 1}, Promotion: 1, BeginPlotID: 80}]
Fuben_1: [{ID: 80, text: 雷, gain: {period: 2}, end: PassFuben}]
Achievement:
  - {ID: 1, AchieveConType: Period, IdPeriod: 2, PlotTpye: 1, Group: 1, Quality: B, PrestigePoints: "0",
     AchievementName: 筑基, IconRes: achievement_rank})");
  Click(kStory);
  Click("RobSureView/btnSure");
  ASSERT_TRUE(WaitUntil([] { return IsTopView<ActiveAchieveView>(); }));
  // Far longer than the tribulation plays. The toasts are taken here as well, so the count of one
  // below covers what is told after the dialog closes.
  StepSeconds(8);
  EXPECT_THAT(TakeToasts(), Not(Contains("渡劫成功")));
  EXPECT_TRUE(IsViewOpen<RobberyEventView>()) << "the tribulation stays until its news is told";

  Click("ActiveAchieveView/buttonConfirm");
  StepSeconds(4);
  EXPECT_THAT(TakeToasts(), Contains("渡劫成功").Times(1));
  EXPECT_FALSE(IsViewOpen<RobberyEventView>());
}

TEST_F(RunScreenTest, ATalentEntryExplainsItselfOnTheRunScreen) {
  Begin();
  const cfg::TalentDefine& talent = ConfigManager::Tables().Talent.DataList.front();
  // The entry is made from its template alone, outside the character sheet, to show that it can
  // explain itself without that sheet.
  const auto entry = Template::Parse("use: talent_entry", "Entry")->Instantiate(Screen()->ViewObject());
  entry->GetComponent<ItemMainTalent>()->ShowUI(talent.ID);
  ClickText(talent.Name);
  EXPECT_TRUE(Shows(talent.Desc));
}

}  // namespace
}  // namespace Game

// No kill rerolls what a rule drew. Each kind of outcome is drawn with the disk held, the game is killed before the
// write lands, and the same taps after the next start draw the same outcome, whatever screens that cost nothing were
// shown between. An outcome that reached the disk is not drawn again.
#include <fmt/ranges.h>

#include "config/config_manager.h"
#include "debug/bot/auto_test.h"
#include "drive/lives.h"
#include "engine/core/looks.h"
#include "framework/utils/time_util.h"
#include "game/boot/game_settings.h"
#include "game/companions/immortal/immortal_select_talent_view.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/companions/partner/partner_view.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/hub/home/mini_game_entry.h"
#include "game/hub/home/vital_spirit_view.h"
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/mystery/mystery_view.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/item_events.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/battle/battle_system.h"
#include "game/liferun/battle/battle_view.h"
#include "game/liferun/choice/select_event_view.h"
#include "game/liferun/shop/buy_item_view.h"
#include "game/liferun/start/assign_attr_view.h"
#include "game/liferun/start/character_select_view.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/lucky/lucky_view.h"
#include "game/mall/mall_test.h"
#include "game/state/bag/item.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/finish_reward.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/user/user_model.h"
#include "storage/archive/archive_files.h"
#include "storage/game_storage_system.h"
#include "storage/storage_manager.h"
#include "support/game_test.h"

namespace Game {
namespace {

class KeptLuckTest;

struct Kind {
  Outcome kind;
  // On a new account; what it sets up is on the disk before the draw.
  void (*prepare)(KeptLuckTest&) = [](KeptLuckTest&) {};
  // Makes the taps and reads the outcome from its model.
  std::string (*draw)(KeptLuckTest&);
  // Where one kind has more than one case.
  std::string_view name = {};
};

class KeptLuckTest : public MallTest, public testing::WithParamInterface<Kind>, protected DrawsLooks {
 public:
  using MallTest::Click;
  using MallTest::ClickText;
  using MallTest::Count;
  using MallTest::kLingYu;
  using MallTest::Mall;
  using MallTest::Model;
  using MallTest::Open;
  using MallTest::SetCount;
  using MallTest::SetSwitches;
  using MallTest::Step;
  using MallTest::StepSeconds;
  using MallTest::Texts;
  using MallTest::UseTables;
  using MallTest::WaitUntil;

  // Screens that cost nothing and only show: a partner's lines, a battle's result, the mini-games' lobby. What they
  // draw comes from the looks stream, which a restart seeds anew, and none of them draws an outcome of any kind.
  void FreeTaps();

  std::string DrawAfterAKill(bool tapsBetween) {
    StartNewAccount();
    GetParam().prepare(*this);
    SaveNow();
    StopDisk();
    const std::string drawn = GetParam().draw(*this);
    Kill();
    AnswerDisk();
    Boot();
    if (tapsBetween) FreeTaps();
    EXPECT_EQ(GetParam().draw(*this), drawn);
    return drawn;
  }

  // The shop of a year, as the story opens it, with stones for `refreshes` times 换一批; the offers it showed at each.
  std::string TapTheLifeShop(const char* itemType, int refreshes) {
    CurrentLife().SetStone(GetSystem<GeneralSoulSystem>().GetRefreshPrice() * refreshes);
    const Handle<BuyItemView> shop = Open<BuyItemView>(BuyItemViewParam{.plots = {0, 0}, .itemType = itemType});
    std::string shown;
    for (int i = 0;; ++i) {
      for (size_t at = 0; at < shop->ui->_contentRoot->Count(); ++at)
        shown += fmt::format("{} ", shop->ui->_contentRoot->At<ShopOffer>(at)->ItemId());
      if (i == refreshes) return shown;
      shown += "; ";
      Click(shop->ui->_buttonRefreshGeneral);
      Step(1);
    }
  }

  // A store's screen and one tap of its 刷新, which waits at the write on a held disk; the shelf that its model holds.
  std::string TapTheStoresRefresh(int tab, MallType store) {
    Open<StoreMainView>(StoreMainViewParam{.TabType = tab});
    Click("RefreshBtn");
    Step(1);
    std::string shelf;
    for (const auto& [id, bought] : *Model().StoreDict(store)) shelf += fmt::format("{} ", id);
    return shelf;
  }
};

template <class Ids>
std::string Joined(const Ids& ids) {
  return fmt::format("{}", fmt::join(ids, " "));
}

const Kind kKinds[] = {
    {.kind = Outcome::kLuckyDraw,
     .draw =
         [](KeptLuckTest& test) {
           test.Open<LuckyView>();
           test.Click("LuckyView/oneBtn");
           std::vector<int> ids;
           for (const auto& pick : GetSystem<LuckySystem>().TempRewardInfo()) ids.push_back(pick.ItemID);
           return Joined(ids);
         }},
    {.kind = Outcome::kJadeStoreShelf,
     .prepare = [](KeptLuckTest&) { KeptLuckTest::SetCount(KeptLuckTest::kLingYu, 1000); },
     .draw =
         [](KeptLuckTest& test) {
           return test.TapTheStoresRefresh(StoreMainViewParam::kLingYuTab, MallType::LingYuMall);
         }},
    {.kind = Outcome::kLifeShop,
     .draw = [](KeptLuckTest& test) { return test.TapTheLifeShop(BuyItemViewParam::kConsumable, 3); }},
    {.kind = Outcome::kLifeSoulOffer,
     .draw = [](KeptLuckTest& test) { return test.TapTheLifeShop(BuyItemViewParam::kSoul, 3); }},
    {.kind = Outcome::kStartSoulOffer,
     .draw =
         [](KeptLuckTest& test) {
           test.Open<AssignAttrView>();
           return Joined(KeptSoulOffer());
         }},
    {.kind = Outcome::kStartingPoints,
     .draw =
         [](KeptLuckTest& test) {
           test.Open<AssignAttrView>();
           // The points as the steppers show them.
           std::string shown;
           for (int i = 0; i < 3; ++i) {
             test.Click("AssignAttrView/buttonRandomAssign");
             test.Step(1);
             for (const std::string& text : test.Texts()) {
               if (std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                 shown += text + " ";
             }
           }
           return shown;
         }},
    {.kind = Outcome::kCharacterTalent,
     .draw =
         [](KeptLuckTest&) {
           // Each character chosen three times, as backing out of the choice and choosing again draws anew.
           std::vector<int> talents;
           for (int round = 0; round < 3; ++round) {
             for (const auto& character : ConfigManager::Tables().Character) {
               CurrentLife().listTalent.clear();
               SelectCharacterToAddTalent(character.ID);
               talents.insert(talents.end(), CurrentLife().listTalent.begin(), CurrentLife().listTalent.end());
             }
           }
           return Joined(talents);
         }},
    {.kind = Outcome::kImmortalGift,
     .draw =
         [](KeptLuckTest& test) {
           // The year of each stage offers its gift, which is taken; at the last, the offer's 刷新 draws another, which
           // is shown once its write lands, so that with the disk held the screen then waits at the write.
           auto& immortal = GetSystem<ImmortalSystem>();
           immortal.ConfirmImmortalType(1);
           std::vector<int> gifts;
           for (int stage = 0; stage < 4; ++stage) {
             const int year = immortal.NextStage()->Years;
             PlotManager::Instance().PetUpDict = {{immortal.NextStage()->ID, year}};
             CurrentLife().SetLifeCurr(year);
             immortal.JudgeUpStage();
             EXPECT_TRUE(test.WaitUntil(
                 [] { return IsViewOpen<ImmortalSelectTalentView>() && !IsViewOpening<ImmortalSelectTalentView>(); }));
             gifts.push_back(immortal.offered);
             if (stage == 3) break;
             test.Click("ImmortalSelectTalentView/selectTalentButton");
             EXPECT_TRUE(test.WaitUntil([] { return !IsViewOpen<ImmortalSelectTalentView>(); }));
           }
           test.Click("ImmortalSelectTalentView/refreshButton");
           gifts.push_back(immortal.offered);
           return Joined(gifts);
         }},
    {.kind = Outcome::kRandomBox,
     .draw =
         [](KeptLuckTest&) {
           std::string drawn;
           for (const auto& box : ConfigManager::Tables().ItemRandom) {
             for (const auto& [id, count] : ItemBagSystem::GetRandomItems(box.Id, 3))
               drawn += fmt::format("{}x{} ", id, count);
           }
           return drawn;
         }},
    {.kind = Outcome::kSettlementGoods,
     .draw =
         [](KeptLuckTest&) {
           std::string drawn;
           for (const int age : {30, 60, 90}) drawn += Joined(DrawFinishReward(age, {})) + ";";
           return drawn;
         }},
    {.kind = Outcome::kMysteryMinute,
     .prepare =
         [](KeptLuckTest&) {
           auto& mystery = GetModel<MysteryModel>();
           mystery.OnHookUnixTime = TimeUtil::CurrentUnixTime() - 90 * 60;
           mystery.SaveData();
         },
     .draw =
         [](KeptLuckTest& test) {
           // Its screen shows what the minutes away gave.
           test.Open<MysteryView>();
           std::string drawn;
           for (const auto& [id, count] : GetModel<MysteryModel>().CurRewardDict)
             drawn += fmt::format("{}x{} ", id, count);
           return drawn;
         }},
    {.kind = Outcome::kStory,
     .prepare =
         [](KeptLuckTest& test) {
           test.UseTables(R"(
replace: [Plot1_1, Fuben_1, Fuben1]
Plot1_1:
  - {ID: 1, age: 0, text: 生}
  - {ID: 10 + n, for: {n: 0..9}, age: 1, text: 年$(n), weight: 1})");
         },
     .draw =
         [](KeptLuckTest&) {
           PlotManager& story = PlotManager::Instance();
           CurrentLife().PromotionCtrl.SetBirthPeriod(1, true);
           story.ResetValue();
           story.Init();
           story.AddContentIndex(1);
           std::vector<int> years;
           for (int i = 0; i < 20; ++i) {
             const auto* plot = story.FilterAllCondition();
             years.push_back(plot ? plot->ID : 0);
           }
           return Joined(years);
         }},
    {.kind = Outcome::kAdBox,
     .draw =
         [](KeptLuckTest& test) {
           // The day's free opening of the box that gives the most. What it gave is credited at once; with the disk
           // held, its dialog waits for the write, and opens only once the disk answers.
           test.Open<LimitedMallView>(LimitedMallViewParam{.CurIndex = LimitedMallViewParam::kBoxesPage});
           test.Click("Weapon/imgBtn");
           test.Step(1);
           if (IsViewOpen<GainsDialogView>()) test.Click("GainsDialogView/sureButton");
           std::string drawn;
           for (const auto& row : MallModel::GetBoxRewardCfgListByType(cfg::ADBoxType::Weapon))
             drawn += fmt::format("{}x{} ", row.ItemID, KeptLuckTest::Count(row.ItemID));
           return drawn;
         }},
    {.kind = Outcome::kPointsStoreShelf,
     .prepare = [](KeptLuckTest&) { KeptLuckTest::SetCount(ItemHelper::GetItemByFlag(ItemFlag::JiFen)->ID, 1000); },
     .draw =
         [](KeptLuckTest& test) {
           return test.TapTheStoresRefresh(StoreMainViewParam::kCollectTab, MallType::CollectMall);
         }},
    {.kind = Outcome::kTalentEventAttr,
     .prepare =
         [](KeptLuckTest&) {
           // Learns the tree up to the node that answers a talisman, each node as soon as it may be learned.
           auto& trees = GetSystem<TalentTreeSystem>();
           const auto isCharm = [](const cfg::TalentTreeCfg& row) { return row.Logic == "TalentEventUseFL"; };
           const auto& rows = ConfigManager::Tables().TalentTree;
           const auto charm = std::ranges::find_if(rows, isCharm);
           ASSERT_NE(charm, rows.end());
           for (int round = 0; round < 100 && !trees.GetTalentNodeById(charm->ID)->IsActive(); ++round) {
             for (const auto& row : rows) {
               TalentNode* node = trees.GetTalentNodeById(row.ID);
               if (!node || row.Type != charm->Type || !node->NextLvlCfg()) continue;
               const cfg::item::Simple cost = node->NextLvlCfg()->UpgradeCost;
               ItemHelper::AddItem(cost.Id, cost.Num);
               trees.Upgrade(row.ID);
             }
           }
           ASSERT_TRUE(trees.GetTalentNodeById(charm->ID)->IsActive());
         },
     .draw =
         [](KeptLuckTest&) {
           // Which attribute each talisman raised, as the life's attributes hold it.
           using enum AttrType;
           static constexpr AttrType kAttrs[] = {ZH, QY, JJ, ML, FK, WK, TZ, XW};
           const auto attrs = [] {
             std::vector<int> values;
             for (const AttrType type : kAttrs) values.push_back(CurrentLife().AllAttrsCtrl.GetFinalAttrValue(type));
             return values;
           };
           std::string raised;
           for (int i = 0; i < 6; ++i) {
             const std::vector<int> before = attrs();
             SendEvent(UseFuluEvent{});
             const std::vector<int> after = attrs();
             for (size_t at = 0; at < after.size(); ++at) {
               if (after[at] != before[at]) raised += fmt::format("{} ", at);
             }
           }
           return raised;
         }},
    {.kind = Outcome::kStartSoulOfferOnVoucher,
     .prepare =
         [](KeptLuckTest& test) {
           test.SetSwitches({.freeAd = false});
           ItemHelper::AddItem(kVoucherItemId, 1);
           // The offer that the screen draws for nothing at first, kept as it is drawn, and the screen left.
           test.Open<AssignAttrView>();
           test.Click("AssignAttrView/buttonBack");
         },
     .draw =
         [](KeptLuckTest& test) {
           // A voucher promised for 换一批 buys the extra points and every later 换一批, whose offers stay in memory.
           test.SetSwitches({.freeAd = false});
           test.Open<AssignAttrView>();
           std::string shown;
           for (int i = 0; i < 3; ++i) {
             test.Click("AssignAttrView/itemWatchAd");
             if (i == 0) test.ClickText("使用");
             test.Step(1);
             for (const auto& offer : GetTopView()->ViewObject()->GetComponentsInChildren<SoulOffer>())
               shown += fmt::format("{} ", offer->Frame->ItemId());
             shown += "; ";
           }
           EXPECT_TRUE(IsVoucherOwedByNewLife());
           return shown;
         }},
    // A choice of the year that offers some of its options, drawn from the story's stream.
    {.kind = Outcome::kStory,
     .prepare =
         [](KeptLuckTest& test) {
           test.UseTables(R"(
replace: [Plot1_1, Fuben_1, Fuben1]
Plot1_1:
  - {ID: 1, age: 0, text: 问, pick: 3, choose: [{option: 选2, goto: 2}, {option: 选3, goto: 3}, {option: 选4, goto: 4},
                                             {option: 选5, goto: 5}, {option: 选6, goto: 6}, {option: 选7, goto: 7}]}
  - {ID: n, for: {n: 2..7}, text: 答})");
         },
     .draw =
         [](KeptLuckTest& test) {
           PlotManager& story = PlotManager::Instance();
           CurrentLife().PromotionCtrl.SetBirthPeriod(1, true);
           story.ResetValue();
           story.Init();
           story.GetBeginPlot();
           story.GetNextPlot();
           EXPECT_TRUE(
               test.WaitUntil([] { return IsViewOpen<SelectEventView>() && !IsViewOpening<SelectEventView>(); }));
           const Handle<CellGroup> options = GetSingletonView<SelectEventView>()->ui->listItemSelectEvent;
           std::string offered;
           for (size_t at = 0; at < options->Count(); ++at)
             offered += options->At<ItemSelectEvent>(at)->textSelect->PlainText() + " ";
           return offered;
         },
     .name = "StoryPick"},
};

// How many of each kind have been drawn.
std::vector<std::int64_t> DrawnOfEveryKind() {
  std::vector<std::int64_t> drawn;
  for (const Kind& kind : kKinds) drawn.push_back(RuleStreams::Drawn(kind.kind));
  return drawn;
}

void KeptLuckTest::FreeTaps() {
  const std::vector<std::int64_t> kept = DrawnOfEveryKind();
  const std::uint64_t looks = Looks().Draws();

  // A tap on her figure says one of her lines.
  Open<PartnerView>();
  Click("nvZhuFigureButton");
  Click("PartnerView/exitButton");

  // What a battle's result shows with no battle under way; confirming it leads no story on.
  Open<BattleView>(
      BattleViewParam{.result = BattleResult::Win,
                      .ultimatelyBattleData = {.wuliEnemyHurt = 30, .realWuliHurt = 20, .realFinalHurt = 20}});
  Click("BattleView/btnFinalHurt");
  TapAt({10, 10});
  Click("BattleView/btnSure");

  // As the home screen's entry opens it.
  Global<MiniGameEntry>().openLobby();
  Click("MiniGame_13/ExitBtn");
  EXPECT_TRUE(WaitUntil([] { return !SceneObject::FindActive("MiniGame_13"); }));
  EXPECT_TRUE(WaitUntil(&IsTopView<VitalSpiritView>));

  EXPECT_GT(Looks().Draws(), looks) << "the screens between drew nothing for their looks";
  EXPECT_EQ(DrawnOfEveryKind(), kept);
}

TEST_P(KeptLuckTest, AKillBeforeTheWriteDrawsTheSameAgain) {
  for (const bool tapsBetween : {false, true}) {
    SCOPED_TRACE(tapsBetween ? "with free taps between" : "the same taps");
    const std::string drawn = DrawAfterAKill(tapsBetween);
    EXPECT_FALSE(drawn.empty());
  }
}

// What the life keeps is not kept by a quit that does not keep the life, as when none is in play.
TEST_P(KeptLuckTest, AQuitBeforeTheLifeIsKeptDrawsTheSameAgain) {
  if (WhereKept(GetParam().kind) == KeptIn::kAccount) GTEST_SKIP() << "a quit keeps what the account keeps";
  StartNewAccount();
  GetParam().prepare(*this);
  SaveNow();
  const std::string drawn = GetParam().draw(*this);
  Restart();
  EXPECT_EQ(GetParam().draw(*this), drawn);
}

TEST_P(KeptLuckTest, AnOutcomeOnTheDiskIsNotDrawnAgain) {
  StartNewAccount();
  GetParam().prepare(*this);
  SaveNow();
  const std::int64_t before = RuleStreams::Drawn(GetParam().kind);
  GetParam().draw(*this);
  const std::int64_t after = RuleStreams::Drawn(GetParam().kind);
  EXPECT_GT(after, before);
  // What the life keeps is on the disk once the life's snapshot is.
  if (WhereKept(GetParam().kind) == KeptIn::kLife) GameStorageSystem::SaveData();
  SaveNow();
  RestartAsIfKilled();
  EXPECT_EQ(RuleStreams::Drawn(GetParam().kind), after);
}

TEST(KeptLuckKindsTest, EveryKindHasARowAndKeepsItsSavedName) {
  // The archives of every earlier build keep their counts under these names.
  const std::string_view kSaved[] = {"LuckyDraw",
                                     "AdBox",
                                     "RandomBox",
                                     "MysteryMinute",
                                     "ImmortalGift",
                                     "LifeShop",
                                     "Story",
                                     "SettlementGoods",
                                     "TalentEventAttr",
                                     "LifeSoulOffer",
                                     "StartSoulOffer",
                                     "CharacterTalent",
                                     "StartingPoints",
                                     "StoreShelf/CollectMall",
                                     "StoreShelf/LingYuMall",
                                     "StartSoulOfferOnVoucher"};
  ASSERT_EQ(std::size(kSaved), kEveryOutcome.size()) << "a new kind needs its saved name here, and a row above";
  for (const Outcome kind : kEveryOutcome) {
    EXPECT_EQ(SavedName(kind), kSaved[static_cast<size_t>(kind)]);
    EXPECT_TRUE(std::ranges::any_of(kKinds, [kind](const Kind& row) { return row.kind == kind; }))
        << SavedName(kind) << " has no row that draws it through the screens";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeptLuckTest, testing::ValuesIn(kKinds), [](const auto& kind) {
  std::string name(kind.param.name.empty() ? SavedName(kind.param.kind) : kind.param.name);
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

class AccountLuckTest : public GameTest {
 protected:
  // The first number of the next outcome of a kind.
  static std::uint64_t NextProbe() { return RuleStreams::Next(Outcome::kLuckyDraw).Next(); }

  // The archive as the game left it before it kept its luck.
  void LeaveWithoutLuck() {
    const std::string password = GameSettings::Load(options.settings).archivePassword;
    Quit();
    ArchiveFiles files(SaveFolder(), password);
    JsonValue::Object records = files.Load().records.Tree().AsObject();
    std::erase_if(records, [](const auto& record) { return record.key == "RuleStreams"; });
    files.Write(JsonValue(std::move(records)));
  }
};

TEST_F(AccountLuckTest, ASeedGivenToAnAccountThatHasOneIsNotUsedForIt) {
  const std::uint64_t first = NextProbe();
  RestartAsIfKilled();
  EXPECT_EQ(NextProbe(), first);
  options.seed = *options.seed + 1;
  RestartAsIfKilled();
  EXPECT_EQ(NextProbe(), first);
  StartNewAccount();
  EXPECT_NE(NextProbe(), first) << "a new account takes the seed it is given";
}

TEST_F(AccountLuckTest, AnArchiveFromBeforeHasItsSeedOnTheDiskBeforeAnythingIsShown) {
  LeaveWithoutLuck();
  StopDisk();
  Launch();
  StepSeconds(12);
  EXPECT_FALSE(IsViewOpen<VitalSpiritView>());
  EXPECT_TRUE(Shows("正在保存…"));
  AnswerDisk();
  ASSERT_TRUE(WaitUntilStarted());
  const std::uint64_t first = NextProbe();
  RestartAsIfKilled();
  EXPECT_EQ(NextProbe(), first);
}

// The states in which the game goes on while the life's snapshot is not taken: a battle, from its start to the
// player's 确定 on its result, and a life being begun, until its first snapshot. An outcome drawn in one that the life
// keeps must not have its count on the disk before the life that holds it, whatever write lands meanwhile and however
// the player leaves; one that the account keeps goes with the next write, as what it changed does. Every kind is
// drawn in every state, so a kind added later is tried too.
enum class HeldLife { kBattle, kStartScreens };
enum class Leaving { kQuit, kKillAfterAWrite, kBack };

class HeldLifeTest : public GameTest, public testing::WithParamInterface<std::tuple<Outcome, HeldLife, Leaving>> {
 protected:
  static Outcome Kind() { return std::get<0>(GetParam()); }
  static HeldLife State() { return std::get<1>(GetParam()); }
  static Leaving Way() { return std::get<2>(GetParam()); }

  void Enter() {
    switch (State()) {
      case HeldLife::kBattle:
        UseTables(R"(
replace: [Plot1_1, Fuben_1, Fuben1, Achievement]
Plot1_1:
  - {ID: 1, age: 0, text: 生}
  - {ID: 2, age: 1, text: 战, battle: {WuLi: 300}, win: 3, lose: 3, die: 3}
  - {ID: 3, text: 成, end: Succ})");
        BeginLife(*this, {});
        {
          AutoTest bot;
          bot.Run();
          ASSERT_TRUE(WaitUntil([] { return GetSystem<BattleSystem>().IsInBattle(); }, 120));
        }
        // Its result, which waits for the player's 确定.
        ASSERT_TRUE(WaitUntil([] { return IsViewOpen<BattleView>() && !IsViewOpening<BattleView>(); }));
        ASSERT_TRUE(GetSystem<BattleSystem>().IsInBattle());
        return;
      case HeldLife::kStartScreens:
        StartNewAccount();
        Open<AssignAttrView>();
        return;
    }
  }

  void Leave() {
    switch (Way()) {
      case Leaving::kQuit:
        return Restart();
      case Leaving::kKillAfterAWrite:
        // A write that has nothing to do with the outcome, such as the stamina's refill.
        GetModel<UserModel>().ChangePower(1);
        SaveNow();
        return RestartAsIfKilled();
      case Leaving::kBack:
        if (State() == HeldLife::kStartScreens) return Click("AssignAttrView/buttonBack");
        // A battle has no way back but its end, which the life then keeps with everything the battle drew.
        ClickText("确定");
        ASSERT_TRUE(WaitUntil([] { return !GetSystem<BattleSystem>().IsInBattle(); }));
        return Step(2);
    }
  }
};

TEST_P(HeldLifeTest, ACountGoesToTheDiskWithWhatItsOutcomeChanged) {
  Enter();
  SaveNow();
  const std::int64_t kept = RuleStreams::Drawn(Kind());
  static_cast<void>(RuleStreams::Next(Kind()));
  // What the outcome changed asks for a write, as every outcome's change does.
  StorageManager::SaveData();
  EXPECT_EQ(RuleStreams::Drawn(Kind()), kept + 1);
  Leave();
  if (State() == HeldLife::kBattle && Way() == Leaving::kBack) {
    // The life that goes on from the battle's end may draw more of the story.
    Step(2);  // for the last frame's write to land
    RestartAsIfKilled();
    EXPECT_GE(RuleStreams::Drawn(Kind()), kept + 1) << "the battle's end keeps what it drew";
    return;
  }
  const std::int64_t left = kept + (WhereKept(Kind()) == KeptIn::kAccount ? 1 : 0);
  EXPECT_EQ(RuleStreams::Drawn(Kind()), left);
  if (Way() != Leaving::kBack) return;
  Step(2);
  RestartAsIfKilled();
  EXPECT_EQ(RuleStreams::Drawn(Kind()), left) << "what the game went on with is what a kill leaves";
}

std::string NameOfCase(const testing::TestParamInfo<HeldLifeTest::ParamType>& info) {
  std::string name(SavedName(std::get<0>(info.param)));
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  constexpr std::array<const char*, 2> kStates = {"InABattle", "OnTheStartScreens"};
  constexpr std::array<const char*, 3> kWays = {"Quit", "KillAfterAWrite", "Back"};
  return fmt::format("{}_{}_{}", name, kStates.at(static_cast<size_t>(std::get<1>(info.param))),
                     kWays.at(static_cast<size_t>(std::get<2>(info.param))));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HeldLifeTest,
                         testing::Combine(testing::ValuesIn(kEveryOutcome),
                                          testing::Values(HeldLife::kBattle, HeldLife::kStartScreens),
                                          testing::Values(Leaving::kQuit, Leaving::kKillAfterAWrite, Leaving::kBack)),
                         &NameOfCase);

}  // namespace
}  // namespace Game

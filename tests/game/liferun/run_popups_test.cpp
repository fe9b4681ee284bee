/*
 * Lives short stories on the real run screen and checks what opens over it: choices, the shop, the
 * character sheet, notices of periods and the radar's mesh. A case usually writes its plots as
 * rows, begins a life from them, clicks its way into a dialog and reads back texts, toasts, stones
 * and the plot reached. Stones and attributes belong to the current life, so they are set after
 * Begin, which prepares that life. Where two clicks must fall in one frame, the button's handler
 * is invoked directly.
 */
#include "config/config_manager.h"
#include "game/items/elixirs/consumable_model.h"
#include "game/items/souls/general_soul_system.h"
#include "game/liferun/attributes/radar.h"
#include "game/liferun/attributes/role_view.h"
#include "game/liferun/choice/select_event_view.h"
#include "game/liferun/run_screen_fixture.h"
#include "game/liferun/screen/item_main_talent.h"
#include "game/liferun/shop/buy_item_view.h"
#include "game/liferun/tribulation/rob_sure_view.h"
#include "game/state/user/user_model.h"

namespace Game {
namespace {

using namespace testing;
using enum AttrType;

class RunPopupTest : public RunScreenFixture {
 protected:
  // Buying leads to plot 2 and leaving to plot 3, so PlotId() tells how the shop was left. The
  // rows pass through fmt::format, hence the doubled braces; "{{0}}" reaches the story as "{0}",
  // where the name of the bought thing is put.
  Handle<BuyItemViewController> EnterShop(std::string_view kind, int stones) {
    Begin(fmt::format(R"(
Plot1_1:
  - {{ID: 1, age: 0, text: 店, shop: {}, buy: 2, leave: 3}}
  - {{ID: 2, text: "买下{{0}}"}}
  - {{ID: 3, text: 走}})",
                      kind));
    CurrentLife().SetStone(stones);
    Click(kStory);
    Sees("换一批");
    return GetSingletonView<BuyItemView>()->ui;
  }
};

TEST_F(RunPopupTest, AChoiceIsTakenOnce) {
  Begin(R"(
Plot1_1:
  - {ID: 1, age: 0, text: 路, choose: [{option: 左, goto: 2}, {option: 右, goto: 3}]}
  - {ID: 2, text: 甲}
  - {ID: 3, text: 乙})");
  DoubleClick(Screen()->ui->buttonListPlot);
  ASSERT_TRUE(Sees("右"));
  const Handle<CellGroup> options = GetSingletonView<SelectEventView>()->ui->listItemSelectEvent;
  // Held from before the choice is made, so that it can still be pressed in the same frame as the
  // one taken.
  const Handle<Button> other = options->At<Button>(0);
  options->At<Button>(1)->onClick.Invoke();
  other->onClick.Invoke();
  // The first press, on the second option, decides: had the late press counted, this would be plot
  // 2.
  EXPECT_EQ(PlotId(), 3);
  EXPECT_TRUE(WaitUntil(&IsTopView<MainView>));
}

TEST_F(RunPopupTest, TheShopChargesTheShownPriceOnceAndOnlyIfItCanBePaid) {
  const auto shop = EnterShop("souls", 0);
  const Handle<ShopOffer> offer = shop->_contentRoot->At<ShopOffer>(0);
  const int id = offer->ItemId();
  const int stars = GetModel<GeneralSoulModel>().getSoulStarById(id);
  // Without stones, both the purchase and the refresh are refused, each with its own toast.
  Click(offer->RootSelected);
  Click(shop->_buttonRefreshGeneral);
  EXPECT_THAT(TakeToasts(), ElementsAre("灵石不足！", "灵石不足！"));

  // A step asked of the run screen behind the shop must not move the story, which is still at plot
  // 1 below.
  Screen()->OnButtonBGMaskClick();
  // Copies in the bag raise the price too: two of them move it two entries up the list, though the
  // stars do not change. The open offer has to follow.
  ItemHelper::AddItem(id, 2);
  const int price = ConfigManager::Tables().SoulBase.Get(id).BuyPriceList.at(stars + 2);
  // Enough for three purchases, so a second charge would go through and show in the stones left.
  CurrentLife().SetStone(price * 3);
  EXPECT_EQ(offer->price->PlainText(), std::to_string(price));

  // The question whether to leave is already on its way.
  shop->_buttonClose->onClick.Invoke();
  // Pressed after the close button in the same frame, the offer must sell nothing, or the story
  // would stand at plot 2.
  offer->RootSelected->onClick.Invoke();
  EXPECT_EQ(PlotId(), 1);
  Click("ConfirmGiveUpView/buttonClose");

  DoubleClick(offer->RootSelected);
  EXPECT_EQ(CurrentLife().Stone(), price * 2);
  EXPECT_EQ(GetModel<GeneralSoulModel>().getSoulStarById(id), stars + 1);
  EXPECT_TRUE(Sees("买下" + ItemHelper::GetItemCfg(id)->Name));
  StepSeconds(1);
  EXPECT_TRUE(IsTopView<MainView>());
}

TEST_F(RunPopupTest, ElixirsAreDiscountedAndTheShopCanBeLeft) {
  const auto shop = EnterShop("pills", 0);
  const int id = shop->_contentRoot->At<ShopOffer>(0)->ItemId();
  // 100 less 15% is 85. The next row expects the full 100, so a discount set again replaces the
  // one before. 99 less 10% is 89.1 and costs 90: the fraction goes against the buyer.
  for (const auto& [base, discount, price] : {std::array{100, 15, 85}, {100, 0, 100}, {99, 10, 90}}) {
    PatchRow(&cfg::Tables::Item, id, [base](auto& row) { row.BuyPrice.Num = base; });
    GetModel<ConsumableModel>().AttrsCtrl.SetValue(ItemDiscount, discount, "test");
    EXPECT_EQ(ElixirPrice(id), price);
  }
  // Exactly the price, the least that must be enough.
  CurrentLife().SetStone(GetSystem<GeneralSoulSystem>().GetRefreshPrice());
  Click(shop->_buttonRefreshGeneral);
  EXPECT_EQ(CurrentLife().Stone(), 0);

  Click(shop->_buttonClose);
  // Closing the question keeps the player in the shop at plot 1; it takes the confirm button to go
  // on to plot 3.
  Click("ConfirmGiveUpView/buttonClose");
  EXPECT_EQ(PlotId(), 1);
  Click(shop->_buttonClose);
  ASSERT_TRUE(Sees("你是否放弃丹药购买"));
  Click("ConfirmGiveUpView/buttonConfirm");
  EXPECT_EQ(PlotId(), 3);
  EXPECT_FALSE(IsViewOpen<BuyItemView>());
}

TEST_F(RunPopupTest, AContinuedLifeIsOfferedWhatTheShopShowedBeforeItWasLeft) {
  const auto ids = [](const Handle<BuyItemViewController>& shop) {
    std::vector<int> shown;
    for (size_t i = 0; i < shop->_contentRoot->Count(); ++i)
      shown.push_back(shop->_contentRoot->At<ShopOffer>(i)->ItemId());
    return shown;
  };
  const auto shop = EnterShop("souls", 0);
  CurrentLife().SetStone(GetSystem<GeneralSoulSystem>().GetRefreshPrice());
  const std::vector<int> first = ids(shop);
  Click(shop->_buttonRefreshGeneral);
  const std::vector<int> bought = ids(shop);
  ASSERT_EQ(CurrentLife().Stone(), 0);
  // Were the refreshed offers the same as the first, the comparison at the end could not tell a
  // kept shop from one filled anew.
  ASSERT_NE(bought, first);

  KillAndContinue();
  EXPECT_EQ(CurrentLife().Stone(), 0);
  Click(kStory);
  ASSERT_TRUE(Sees("换一批"));
  EXPECT_EQ(ids(GetSingletonView<BuyItemView>()->ui), bought);
}

TEST_F(RunPopupTest, StonesForAVoucherSurviveAKillAndAreLimited) {
  // Has to precede EnterShop, whose life is begun on the patched table. With this row the first
  // use is granted and the second refused.
  PatchTables([](cfg::Tables& tables) { tables.GoldByAD.DataList.front().Life = 0; });
  const auto shop = EnterShop("souls", 0);
  GetModel<UserModel>().AutoSkipAd = true;
  EXPECT_TRUE(shop->watchAdBtn->LooksAble());
  Click(shop->watchAdBtn);
  KillAndContinue();
  EXPECT_EQ(CurrentLife().Stone(), ConfigManager::Constants().StoneByWatchAd);

  Click(kStory);
  Click("BuyItemView/watchAdBtn");
  EXPECT_THAT(TakeToasts(), Contains("广告观看次数已用完"));
  EXPECT_FALSE(GetSingletonView<BuyItemView>()->ui->watchAdBtn->LooksAble());
  // One of the five vouchers that Begin hands out is gone, so the refused click cost nothing.
  EXPECT_EQ(ItemHelper::GetCount(kVoucher), 4);
}

TEST_F(RunPopupTest, TheCharacterSheetCapsReductionsAndCanEndTheLife) {
  Begin();
  SetAttr(WuliI, 95);
  SetAttr(FaShuI, 79);
  Click("MainView/buttonRole");
  ASSERT_TRUE(Sees("79%"));
  // The reduction of 95 is shown as 80%, while 79 stands as it is, so the notice of the cap
  // appears exactly once.
  EXPECT_THAT(Texts(), AllOf(Contains("80%"), Contains(HasSubstr(" 已达上限")).Times(1)));
  Click("RoleView/buttonRebirth");
  ClickText("确定");
  EXPECT_TRUE(CurrentLife().IsDead);
  EXPECT_FALSE(IsViewOpen<RoleView>());
}

TEST_F(RunPopupTest, TheCharacterSheetListsTheLifesTalentsAsTheyComeAndGo) {
  Begin();
  // Goes over a copy, since RemoveTalent changes the very list that would be iterated.
  for (const int id : std::vector(CurrentLife().listTalent)) CurrentLife().RemoveTalent(id);
  Click("MainView/buttonRole");
  ASSERT_TRUE(Sees("此生尚无天赋"));

  const auto& rows = ConfigManager::Tables().Talent.DataList;
  ASSERT_GE(rows.size(), 2U);
  const auto names = [] {
    std::vector<std::string> shown;
    for (const auto& entry : GetSingletonView<RoleView>()->ViewObject()->GetComponentsInChildren<ItemMainTalent>())
      shown.push_back(entry->textName->PlainText());
    return shown;
  };
  CurrentLife().AddTalent(rows[0].ID);
  CurrentLife().AddTalent(rows[1].ID);
  // The open sheet gets a frame to take in the change; it is not opened again.
  Step();
  EXPECT_THAT(names(), ElementsAre(rows[0].Name, rows[1].Name));
  EXPECT_FALSE(Shows("此生尚无天赋"));

  ClickText(rows[1].Name);
  EXPECT_TRUE(Shows(rows[1].Desc));
  EXPECT_TRUE(IsViewOpen<RoleView>());

  CurrentLife().RemoveTalent(rows[0].ID);
  Step();
  EXPECT_THAT(names(), ElementsAre(rows[1].Name));
}

TEST_F(RunPopupTest, NoticesOfPeriodsCanAlwaysBeLeft) {
  Boot();
  Open<RobSureView>(RobSureViewParam{.sureAction = [] { ADD_FAILURE() << "there is no period to rise to"; }});
  // The result of the tap is ignored: whether or not the button takes it, the action must not run.
  Tap("RobSureView/btnSure");
  Click("RobSureView/btnCancel");
  EXPECT_FALSE(IsViewOpen<RobSureView>());

  OpenView<PromotionResultView>();
  // The notice is still up after 2.3 seconds and has closed by itself at 2.8.
  StepSeconds(2.3);
  EXPECT_TRUE(Shows("恭喜晋升为："));
  StepSeconds(0.5);
  EXPECT_FALSE(IsViewOpen<PromotionResultView>());
}

// A gain floats up in the run screen, so a dialog that opens in the same year is drawn over it.
TEST_F(RunPopupTest, TheGainsOfAYearRiseUnderTheDialogsItOpens) {
  for (const bool isTribulation : {false, true}) {
    const char* title = isTribulation ? "天劫将至" : "仙灵蜕变";
    SCOPED_TRACE(title);
    Begin(fmt::format(R"(
Plot1_1: [{{ID: 1, age: 0, text: 生}}, {{ID: 2, age: 1, text: 长, gain: {{ZH: 5}}}}]
Fuben1: [{{ID: 9, Type: DJ, ReqAge: {}, Promotion: 1, BeginPlotID: 80}}]
Fuben_1: [{{ID: 80, text: 雷, end: PassFuben}}])",
                      isTribulation ? 1 : 5));
    // Set after Begin, which clears the dictionary. The dungeon's age of 5 keeps the tribulation
    // away in this round, as the life only reaches age 1.
    if (!isTribulation) Story().PetUpDict[1] = 1;
    Click(kStory);
    std::vector<std::string> texts;
    // Gives the size of the list when no text matches, which is why a hit is tested as less than
    // the size.
    const auto index = [&texts](std::string_view part) {
      return std::ranges::find_if(texts,
                                  [part](const std::string& text) { return text.find(part) != std::string::npos; }) -
             texts.begin();
    };
    // Both texts must be found in one and the same reading, or their order would mean nothing.
    ASSERT_TRUE(WaitUntil([&] {
      texts = Texts();
      return index(title) < std::ssize(texts) && index("智慧 +") < std::ssize(texts);
    }));
    EXPECT_LT(index("智慧 +"), index(title)) << "drawn from the back to the front";
    Click(isTribulation ? "RobSureView/btnCancel" : "ImmortalSelectTalentView/selectTalentButton");
  }
}

TEST_F(RunPopupTest, TheRadarFillsExactlyItsOutline) {
  Boot();
  const Handle<Radar> radar = SceneObject::Create("Radar")->AddComponent<Radar>();
  radar->Transform().SetSize({200, 120});
  radar->pointCount = 8;
  // Six ratios for eight axes: the last two count as full. Axes 0, 2, 4, 6 and 7 thus reach the
  // rim, and 1, 3 and 5 stay at the centre.
  radar->SetRatio({1, 0, 1, 0, 1, 0});
  const Mesh& mesh = radar->GetMesh();
  // The radius is half the shorter side, 60, and the first axis lies half a step of 45 degrees off
  // the vertical: 60 * sin(22.5°) = 22.96.
  EXPECT_NEAR(mesh.vertices[0].position.x, 22.96, 0.01);
  EXPECT_NEAR(mesh.vertices[7].position.Length(), 60, 0.01);

  float area = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    const Vec2 a = corner(1) - corner(0);
    const Vec2 b = corner(2) - corner(0);
    // Half the cross product, taken without its sign, so the winding does not matter and triangles
    // that overlap would make the sum too large. The two sectors expected give 60 * 60 * sin(45°)
    // / 2 = 1273 each, 2546 together.
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  // Only the two sectors beside the last axis have any width.
  EXPECT_NEAR(area, 60 * 60 * std::sqrt(0.5), 1);
}

}  // namespace
}  // namespace Game

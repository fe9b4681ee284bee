/*
 * Tests the dialogs that show gained items and item tips against a small item table and a
 * recording bag. Opening a gains dialog opens boxes, merges equal items, credits them and sorts
 * them for display; the bag's callbacks note each credit and save as text. Tests compare that log
 * with the data in the dialog's list, so what is shown and what is credited are checked together.
 * The tip tests reuse one view for different items.
 */
#include "support/tables/test_tables.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/item_bag.h"
#include "ui/ui_test.h"

namespace Tavix {
namespace {

using enum cfg::TypeQuality;
using testing::ElementsAre;

// These ids have to match the table built in the fixture. A box is never shown itself: it turns
// into shards.
constexpr int kHerb = 1, kShard = 2, kSword = 3, kBox = 900, kExp = 10001;

class ItemDialogsTest : public UiTest {
 protected:
  ItemDialogsTest() {
    // The raw string keeps its backslashes, and the double quotes in YAML turn them into line
    // breaks. The shard thus gets a six-line description, tall enough to stretch the tip.
    UseOnlyTables(fmt::format(R"(
      Item:
        - {{ID: 1, Name: 灵草, Quality: B, Desc: 短}}
        - {{ID: 2, Name: 残片, Quality: S, Type: 1, AltasName: Theme, Icon: Coin, Desc: "{}"}}
        - {{ID: 3, Name: 古剑, Quality: SS}}
        - {{ID: 10001, Name: 经验}}
        - {{ID: 900, Name: 盲匣}}
      ItemRandom: [{{Id: 900, ContentList: [2]}}]
    )",
                              R"(一\n二\n三\n四\n五\n六)"));
    // Replaces the whole bag with callbacks bound to this fixture. The herb has no owned count,
    // the other items have 5, and each box drawn gives one shard, so two boxes give two.
    ItemBag::Instance() = {
        .add = [this](int id, int count) { bag.push_back(fmt::format("{}+{}", id, count)); },
        .save = [this] { bag.emplace_back("save"); },
        .keep =
            [this] {
              ++keeps;
              return Task<>();
            },
        .ownedCount = [](int id) { return id == kHerb ? std::nullopt : std::optional(5); },
        .drawRandomItems = [](int, int count) { return OrderedMap<int, int>{{kShard, count}}; },
    };
  }

  // Returns what the dialog's list holds right after opening, that is, after merging and sorting.
  std::vector<ItemGainsData> Shown(GainsDialogViewParam param) {
    return Open<GainsDialogView>(std::move(param))->ui->itemGainsScrollView->Data();
  }

  std::vector<std::string> bag;
  int keeps = 0;  // writes that a dialog waited for
};

TEST_F(ItemDialogsTest, GainsAreOpenedCreditedMergedAndSorted) {
  // Traced through: herb is 4 + 3 = 7, the two boxes become 2 shards, and the sword stays 1.
  // Sorting puts SS before S before B.
  const GainsDialogViewParam param{.items = {{kSword, 1}, {kHerb, 4}}, .RewardList = {{kBox, 2}, {kHerb, 3, B}}};
  EXPECT_THAT(Shown(param),
              ElementsAre(ItemGainsData{kSword, 1, SS}, ItemGainsData{kShard, 2, S}, ItemGainsData{kHerb, 7, B}));
  // Each item is credited once, with everything the lists and the boxes gave of it.
  EXPECT_THAT(std::exchange(bag, {}), ElementsAre("1+7", "2+2", "3+1", "save"));

  GainsDialogViewParam credited = param;
  // With crediting off, boxes are still opened and a save still follows, but nothing is added.
  // Without sorting, the items come in id order, not in the order given.
  credited.IsAddItems = credited.IsSort = false;
  EXPECT_THAT(Shown(credited),
              ElementsAre(ItemGainsData{kHerb, 7, B}, ItemGainsData{kShard, 2, S}, ItemGainsData{kSword, 1, SS}));
  EXPECT_THAT(std::exchange(bag, {}), ElementsAre("save"));

  // No items means neither a credit nor a save.
  EXPECT_THAT(Shown({}), testing::IsEmpty());
  EXPECT_THAT(bag, testing::IsEmpty());
}

// What is credited is kept by one write, and shown once it has landed: by ShowGains, which credits before the dialog
// opens, or by the dialog itself when it is opened with what is still to credit.
TEST_F(ItemDialogsTest, WhatIsCreditedIsKeptByOneWriteBeforeItIsShown) {
  Finish(ShowGains({.items = {{kHerb, 2}}}));
  StepSeconds(1);
  EXPECT_THAT(std::exchange(bag, {}), ElementsAre("1+2", "save"));
  // The counter is reset here, so the 1 expected at the end belongs to the dialog's own write
  // alone.
  EXPECT_EQ(std::exchange(keeps, 0), 1);
  EXPECT_TRUE(player.Shows("灵草"));
  CloseView<GainsDialogView>();

  EXPECT_THAT(Shown({.items = {{kSword, 1}}}), ElementsAre(ItemGainsData{kSword, 1, SS}));
  StepSeconds(1);
  EXPECT_EQ(keeps, 1);
}

TEST_F(ItemDialogsTest, AnUnknownRewardCostsNoOtherAndConfirmOnlyCallsBack) {
  int calls = 0;
  // Item 77 is not in the table. It is logged as one error and dropped, while the herb is credited
  // as usual.
  Shown({.items = {{77, 1}, {kHerb, 2}}, .CallBack = [&] { ++calls; }});
  EXPECT_EQ(log.TakeErrors("77"), 1);
  // A tap beside the dialog must not close it, or the confirm button below could no longer be
  // found.
  player.TapAt({5, 5});
  EXPECT_TRUE(player.TapText("确定"));
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(bag, ElementsAre("1+2", "save"));
  EXPECT_FALSE(GetTopView());
}

// A second reward must neither take the place of the first nor let its button be pressed from below.
TEST_F(ItemDialogsTest, GainsDialogsStackAndEachConfirmsItsOwn) {
  std::string calls;
  const auto lower =
      Open<GainsDialogView>(GainsDialogViewParam{.items = {{kHerb, 1}}, .CallBack = [&] { calls += "lower "; }});
  const auto upper =
      Open<GainsDialogView>(GainsDialogViewParam{.items = {{kSword, 1}}, .CallBack = [&] { calls += "upper "; }});
  ASSERT_NE(lower, upper);
  EXPECT_EQ(GetTopView(), upper);
  // The upper dialog covers this button, so the tap does not reach it.
  EXPECT_FALSE(player.Tap(lower->ui->sureButton));

  EXPECT_TRUE(player.Tap(upper->ui->sureButton));
  StepSeconds(1);
  EXPECT_EQ(GetTopView(), lower);
  EXPECT_THAT(lower->ui->itemGainsScrollView->Data(), ElementsAre(ItemGainsData{kHerb, 1, B}));
  EXPECT_TRUE(player.Tap(lower->ui->sureButton));
  EXPECT_EQ(calls, "upper lower ");
  EXPECT_THAT(bag, ElementsAre("1+1", "save", "3+1", "save"));
}

TEST_F(ItemDialogsTest, ACellShowsItsItemAndOpensTheTip) {
  const auto gains = Open<GainsDialogView>(GainsDialogViewParam{.items = {{kShard, 12}, {kHerb, 1}}});
  // Sorting by quality puts the shard (S) into the first cell and the herb (B) into the second.
  const auto cells = gains->ui->itemGainsScrollView->GetComponent<RecyclingList>()->VisibleCells<ItemCell>();
  ASSERT_EQ(cells.size(), 2);
  EXPECT_EQ(cells[0]->nameLabel->GetText(), "<color=#E5890A>残片</color>");
  EXPECT_EQ(cells[0]->countLabel->GetText(), "x12");
  EXPECT_EQ(cells[0]->frame->SpriteName(), "Daoju_Di_1_3");
  EXPECT_TRUE(cells[0]->fragmentMark->IsActiveSelf());
  EXPECT_FALSE(cells[1]->fragmentMark->IsActiveSelf());

  EXPECT_TRUE(player.Tap(cells[1]->button));
  StepSeconds(0.5);
  // The herb has no owned count at all, which the tip shows as 0.
  EXPECT_TRUE(player.Shows("已拥有：0"));
  player.TapAt(Screen::kSize / 2);
  StepSeconds(0.5);
  EXPECT_EQ(GetTopView(), gains);
}

TEST_F(ItemDialogsTest, AReusedTipKeepsNothingOfTheLastItem) {
  const auto tip = Open<CommonItemTipView>(CommonItemTipViewParam{.ItemId = kShard});
  EXPECT_TRUE(tip->ui->suiPianImage->IsActiveSelf() && tip->ui->Icon->IsEnabled());
  // The background starts at 244 and grows by what the description needs beyond 133: a text 200
  // high would give 311.
  EXPECT_FLOAT_EQ(tip->ui->Bg->Transform().Size().y, tip->ui->desc->PreferredHeight() - 133 + 244);

  // This item has no description, icon or fragment mark, so everything the shard switched on has
  // to be switched off again.
  Finish(ShowItemTip(kExp));
  EXPECT_FALSE(tip->ui->suiPianImage->IsActiveSelf() || tip->ui->Icon->IsEnabled() || player.Shows("已拥有"));
  EXPECT_EQ(tip->ui->Bg->Transform().Size().y, 244);
  Finish(ShowItemTip(kBox));  // opened as it arrives, so never held
  EXPECT_TRUE(player.Shows("盲匣"));
  EXPECT_FALSE(player.Shows("已拥有"));
  // The owned line, hidden for the last two items, has to come back.
  Finish(ShowItemTip(kSword));
  EXPECT_TRUE(player.Shows("已拥有：5"));
}

}  // namespace
}  // namespace Tavix

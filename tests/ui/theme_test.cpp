/*
 * Builds one screen out of nearly all themed parts, fills the bound ones from a view, and checks
 * the finished layout. The YAML names its bound parts, the controller declares a field for each,
 * and the view sets their values when shown. The test then looks for overflowing text, sizes and
 * cell counts, and leaves through the back button.
 */
#include "engine/harness/screen_query.h"
#include "support/tables/test_tables.h"
#include "ui/core/view_registry.h"
#include "ui/ui_test.h"

namespace Tavix {
namespace {

// Each bind or addBind value has to match a field of the controller below. The side list has no
// bind, so it stays empty.
constexpr char kGallery[] = R"(
use: screen
title: 藏经阁
header: [{use: currency_bar, text: 1280, addBind: add}, {use: help_button}]
children:
  - use: column
    children:
      - {use: tabs, children: [{use: tab, text: 功法}, {use: tab, text: 阵法, badgeBind: badge}, {use: tab, text: 符箓}]}
      - use: panel_column
        children:
          - {use: heading, text: 修为}
          - {use: progress_bar, bind: bar}
          - {use: row, even: true, children: [{use: stat, label: 智慧, text: 14}, {use: price, text: 300}, {use: stars, bind: stars}]}
          - {use: divider}
          - {use: paragraph, text: 雷雨夜，你在断崖下拾得一口古钟，钟声入耳，心头杂念尽去。}
          - {use: row, children: [{use: minus_button}, {use: slider, value: 0.4}, {use: plus_button}, {use: toggle, text: 音乐, isOn: true}]}
          - {use: row, height: 96, children: [{use: input, hint: 请输入兑换码}, {use: dropdown}]}
      - use: card_row
        children: [{use: item_row, bind: row}, {use: spacer}, {use: small_button, text: 前往}, {use: small_main_button, text: 领取}]
      - use: row
        children:
          - {use: panel, children: [{use: item_grid, bind: grid, columns: 2, inset: 24}]}
          - {use: well, children: [{use: side_list, cell: item_cell}]}
        height: 450
      - {use: row, height: 180, align: UpperCenter, even: true, children: [{use: round_button, glyph: 签, text: 修行目标}, {use: previous_button}, {use: next_button}]}
      - {use: spacer}
      - {use: actions, children: [{use: button, text: 双倍领取}, {use: main_button, text: 确定}]}
)";

struct GalleryController : UIController {
  Handle<Button> add;
  Handle<SceneObject> badge;
  Handle<ProgressBar> bar;
  Handle<StarRow> stars;
  Handle<ItemRow> row;
  Handle<ItemGainsScrollView> grid;
  // Lists the fields that take part in binding; a new bound part needs its name here as well as
  // its declaration.
  MORVATH_COMPONENT(UIController, add, badge, bar, stars, row, grid)
};

class Gallery : public View<GalleryController> {
  void OnShow() override {
    ui->badge->SetActive(true);
    ui->bar->SetProgress(620, 1000);
    ui->stars->SetStars(3, 5);
    // Covers a small count, a count in the thousands and an empty entry in one row.
    ui->row->SetItems({{1, 5}, {2, 12000}, {}});
    // Two hundred entries are far more than the grid can show, which puts its reuse of cells to
    // the test.
    ui->grid->SetItems(std::vector<cfg::item::Simple>(200, {2, 3}));
  }
};

using ThemeTest = UiTest;

TEST_F(ThemeTest, ItsPartsMakeAScreenThatFitsAndCanBeLeft) {
  // The second item's longer name and fragment type make its cells the harder ones to fit.
  UseOnlyTables(
      "Item: [{ID: 1, Name: 灵草}, {ID: 2, Name: 镇岳塔残片, Quality: SS, Type: 1, AltasName: Theme, Icon: Coin}]");
  AddAsset("screens/Gallery.yaml", kGallery);
  RegisterView<Gallery>();
  const Handle<Gallery> gallery = Open<Gallery>();
  Step(2);

  for (const Handle<Text> text : ScreenQuery().Texts()) EXPECT_FALSE(text->Overflows()) << text->GetText();
  // Neither the YAML nor the view contains the second text, so it has to come from a part that was
  // left empty.
  EXPECT_TRUE(player.Shows("620/1000") && player.Shows("空空如也"));
  EXPECT_EQ(gallery->ui->row->GetObject().Parent()->Transform().Size(), (Vec2{1020, 152})) << "a row hugs its height";
  // Inactive cells are counted too, so cells that were created and merely hidden would be noticed
  // among the 203 entries.
  EXPECT_LT(gallery->ViewObject()->GetComponentsInChildren<ItemCell>(Search::IncludeInactive).size(), 20);
  // This button is not in the YAML above; the screen template brings it along.
  EXPECT_TRUE(player.Tap("back_button"));
  EXPECT_FALSE(GetTopView());
}

}  // namespace
}  // namespace Tavix

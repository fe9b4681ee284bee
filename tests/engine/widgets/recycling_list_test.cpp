/*
 * Checks a list that keeps cells for the rows in view and binds them to items as it scrolls.
 * BuildList makes the list from a template, in a view of 600 by 450, a test then gives it items,
 * and results are read as shown texts and as cell boxes. With rows 100 high the view holds four
 * and a half.
 */
#include "engine/widgets/recycling_list.h"

#include <gmock/gmock.h>

#include "engine/core/wait.h"
#include "engine/layout/layout.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/scroll_view.h"
#include "support/controls_test.h"

namespace Engine {
namespace {

using Box = std::array<int, 4>;
using testing::ElementsAre;

class NumberCell : public Component {
 public:
  // SetItems without a binder relies on this method to put an item into its cell.
  void UpdateViews(int number) { GetComponent<Text>()->SetText("{}", number); }
  Task<> ShowLater(int number) {
    co_await Delay(0.1);
    UpdateViews(number);
  }
};

class RecyclingListTest : public ControlsTest {
 protected:
  void BuildList(std::string_view settings = "", std::string_view cell = "anchor: top_fill, height: 100",
                 bool horizontal = false) {
    ComponentRegistry::Register<NumberCell>();
    // fmt turns the doubled braces into single ones. The settings come last, after a comma that
    // YAML allows to trail, so an empty string fits too.
    Build(fmt::format(R"({{size: [600, 450], ScrollView: {{horizontal: {}}}, RecyclingList: {{
        cell: {{NumberCell: {{}}, Text: {{}}, Button: {{}}, {}}}, header: {{anchor: top_fill, height: 50, Text: {{}}}},
        empty: {{Text: {{text: 空}}}}, {}}}}})",
                      horizontal, cell, settings));
    list = At<RecyclingList>();
  }

  static std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
  }

  // Gives x, y, width and height, with y counted down from the top of the view.
  Box BoxOf(int index) const { return BoxIn(top, list->CellAt(index)); }

  Handle<RecyclingList> list;
};

TEST_F(RecyclingListTest, ALongListReusesTheFewCellsInViewAndRestsWithoutWork) {
  BuildList();
  list->SetItems<NumberCell>(Numbers(10'000));
  for (const int index : {7, 5000, 4998, 9999}) {
    list->ScrollTo(index);
    Step();
  }
  EXPECT_THAT(player.Texts(), testing::UnorderedElementsAre("9995", "9996", "9997", "9998", "9999"));
  EXPECT_EQ(BoxOf(9999), (Box{0, 350, 600, 100}));
  EXPECT_FALSE(list->CellAt(0) || list->CellAt(10'000) || list->CellAt(-1));
  // A view of 450 can touch at most six rows of 100, for example as 25 + 4 * 100 + 25.
  EXPECT_LE(list->GetScrollView()->Content()->ChildCount(), 6U);

  const auto work = [] { return std::pair(Layout::RebuildCount(), SceneObject::VisibleRevision()); };
  const auto before = work();
  Step(10);
  EXPECT_EQ(work(), before);

  list->SetItems<NumberCell>(std::vector{41, 42});
  EXPECT_THAT(player.Texts(), testing::UnorderedElementsAre("41", "42"));
  EXPECT_EQ(BoxOf(0)[1], 0);
  list->Clear();
  EXPECT_THAT(player.Texts(), ElementsAre("空"));
}

TEST_F(RecyclingListTest, CellsShareTheRoomAcross) {
  // In the first case a column is (600 - 2 * 30) / 3 = 180 wide, so the fifth item, second in its
  // row, has its column at 210 and is centred in it at 210 + 40 = 250. With columns 0 as many are
  // made as fit: 500 / 100 = 5, which puts the seventh item at 50 + 100 = 150.
  const struct {
    std::string_view settings;
    bool horizontal;
    int count;
    Box last;
  } cases[] = {{"columns: 3, spacing: [30, 10]", false, 5, {250, 110, 100, 100}},
               {"columns: 0, padding: [50, 20]", false, 7, {150, 120, 100, 100}},
               {"columns: 4, centerFew: true", false, 1, {250, 0, 100, 100}},
               {"spacing: 20", true, 3, {240, 175, 100, 100}},
               {"centerFew: true", true, 2, {300, 175, 100, 100}}};
  for (const auto& [settings, horizontal, count, last] : cases) {
    BuildList(settings, "size: [100, 100]", horizontal);
    list->SetItems<NumberCell>(Numbers(count));
    EXPECT_EQ(BoxOf(count - 1), last) << settings;
  }
}

TEST_F(RecyclingListTest, EachCategoryBeginsARowUnderItsHeaderEvenWhenEmpty) {
  BuildList("columns: 2");
  list->SetCategories<NumberCell>(std::vector<ListCategory<int>>{{"甲", {1, 2, 3}}, {"乙", {}}, {"丙", {4}}});
  EXPECT_THAT(player.Texts(), ElementsAre("甲", "1", "2", "3", "乙", "丙", "4"));
  // Indices run on across categories and leave out the headers. Item 3 stands in a second row at
  // 50 + 100 = 150. The headers of 乙 and 丙 follow it, so item 4 begins at 150 + 100 + 50 + 50 =
  // 350.
  EXPECT_EQ(BoxOf(2), (Box{0, 150, 300, 100}));
  EXPECT_EQ(BoxOf(3), (Box{0, 350, 300, 100}));
  EXPECT_EQ(list->VisibleCells<NumberCell>().size(), 4U);
}

TEST_F(RecyclingListTest, RowsOfTheirOwnHeightNeitherOverlapNorJump) {
  BuildList();
  list->SetItems<NumberCell>(Numbers(200),
                             [](NumberCell& cell, int number) { cell.Transform().SetHeight(number % 2 ? 30 : 170); });
  list->ScrollTo(100, 0.5F);
  Step(40);
  EXPECT_EQ(BoxOf(100)[1], 0);
  EXPECT_EQ(BoxOf(103)[1], 370);

  // Rows above are measured only as they come in.
  const Handle<ScrollView> scroll = list->GetScrollView();
  scroll->SetOffset(Axis::Vertical, scroll->Offset(Axis::Vertical) - 120);
  Step();
  EXPECT_EQ(BoxOf(100)[1], 120);
  // Row 99 takes 30 and row 98 takes 170, so 120 - 30 - 170 = -80. Measuring them must not push
  // row 100 away from its place.
  EXPECT_EQ(BoxOf(98)[1], -80);

  list->Refresh();
  EXPECT_EQ(BoxOf(100)[1], 120);
}

TEST_F(RecyclingListTest, ACellThatFitsItsTextSetsItsRowsHeight) {
  BuildList("", "anchor: top_fill, ContentSizeFitter: {vertical: PreferredSize}");
  list->SetItems<Text>(std::vector<std::string>{"一\n二\n三", "四"},
                       [](Text& cell, const std::string& text) { cell.SetText(text); });
  EXPECT_NEAR(BoxOf(1)[1], list->CellAt<Text>(0)->PreferredHeight(), 0.6);
}

TEST_F(RecyclingListTest, ItemsAndAPositionGivenWhileHiddenShowLater) {
  BuildList();
  top->SetActive(false);
  list->SetItems<NumberCell>(Numbers(50));
  list->ScrollTo(20);
  Step(3);
  top->SetActive(true);
  Step();
  EXPECT_EQ(BoxOf(20)[1], 0);
  EXPECT_TRUE(player.Shows("24"));
  // Cells are not carried over into a clone of the list; its content starts out empty.
  EXPECT_EQ(top->Clone(canvas)->GetComponent<ScrollView>()->Content()->ChildCount(), 0U);
}

TEST_F(RecyclingListTest, RebindingEndsAHeldPressAndPendingTasks) {
  BuildList();
  int clicks = 0;
  list->SetItems<NumberCell>(Numbers(3), [&](NumberCell& cell, int number) {
    cell.ShowLater(number);
    cell.GetComponent<Button>()->onClick.Set([&] { ++clicks; });
  });
  ASSERT_TRUE(player.Tap("Content/2"));
  player.Send(PointerInput{PointerPhase::Began, kScreenCenter});
  list->SetItems<NumberCell>(std::vector{7, 8, 9});
  player.Send(PointerInput{PointerPhase::Ended, kScreenCenter});
  // Twenty frames outlast the 0.1 s of ShowLater, so a task left from the first binding would
  // write its old number over the new one.
  Step(20);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(player.Texts(), ElementsAre("7", "8", "9"));
}

TEST_F(RecyclingListTest, ABinderMayFailOrReplaceTheItems) {
  BuildList();
  list->SetItems<NumberCell>(Numbers(4), [this](NumberCell&, int number) {
    if (number == 0) throw std::runtime_error("bad row");
    // The items change in the middle of their own binding: 2 and 3 must not be bound afterwards.
    // The failure of 0 has not kept 1 from its turn.
    if (number == 1) list->SetItems<NumberCell>(std::vector{5});
  });
  EXPECT_EQ(log.TakeErrors("bad row"), 1U);
  EXPECT_THAT(player.Texts(), ElementsAre("5"));
}

}  // namespace
}  // namespace Engine

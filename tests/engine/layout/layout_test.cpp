/*
 * Checks where layout groups put their children, how fitted panels follow their content, and how
 * often layout is computed at all. The first test builds a small tree per case and compares the
 * children's boxes as whole numbers. The others share a panel of nested fitters whose height is a
 * wrapping text plus a fixed remainder, so they can watch that remainder alone.
 */
#include "engine/layout/layout.h"

#include "engine/layout/layout_element.h"
#include "support/controls_test.h"

namespace Engine {
namespace {

using Box = std::array<int, 4>;
using LayoutTest = ControlsTest;

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
  const std::string fixed = "[{size: [100, 40]}, {size: [60, 20]}, {size: [40, 40]}]";
  // With 600 of room, the preferred widths 300, 100 and 50 leave 150 over, which all goes to the
  // flexible second child: 250. With padding only 300 remain, halfway between the minimums (100,
  // 0, 50) and the preferred widths, so the children get 200, 50 and 50.
  const std::string wishing = R"([{size: [1, 10], LayoutElement: {min: [100, -1], preferred: [300, -1]}},
      {size: [1, 10], LayoutElement: {preferred: [100, -1], flexible: [1, -1]}}, {size: [50, 10]}])";
  // A box is left, top, width and height, measured from the parent's upper left corner. For
  // LowerRight the heights 40, 20 and 40 add up to 100, so in a parent 200 high the first child
  // starts at 100.
  const struct {
    std::string group, children;
    std::vector<Box> boxes;
  } cases[] = {
      {"HorizontalLayoutGroup: {spacing: 10, padding: 5}",
       fixed,
       {{5, 5, 100, 40}, {115, 5, 60, 20}, {185, 5, 40, 40}}},
      {"HorizontalLayoutGroup: {alignment: MiddleCenter, reverse: true}",
       fixed,
       {{300, 80, 100, 40}, {240, 90, 60, 20}, {200, 80, 40, 40}}},
      {"VerticalLayoutGroup: {alignment: LowerRight}",
       fixed,
       {{500, 100, 100, 40}, {540, 140, 60, 20}, {560, 160, 40, 40}}},
      {"HorizontalLayoutGroup: {controlWidth: true, expandWidth: true}",
       fixed,
       {{0, 0, 200, 40}, {200, 0, 200, 20}, {400, 0, 200, 40}}},
      {"HorizontalLayoutGroup: {controlWidth: true}", wishing, {{0, 0, 300, 10}, {300, 0, 250, 10}, {550, 0, 50, 10}}},
      {"HorizontalLayoutGroup: {controlWidth: true, padding: [150, 0]}",
       wishing,
       {{150, 0, 200, 10}, {350, 0, 50, 10}, {400, 0, 50, 10}}},
      {"VerticalLayoutGroup: {padding: 10}", "[{anchor: top_fill, height: 30}]", {{10, 10, 580, 30}}},
      {"GridLayoutGroup: {cellSize: [290, 50], spacing: [20, 10]}",
       fixed,
       {{0, 0, 290, 50}, {310, 0, 290, 50}, {0, 60, 290, 50}}},
      {"GridLayoutGroup: {columns: 5, alignment: MiddleCenter}",
       fixed,
       {{150, 50, 100, 100}, {250, 50, 100, 100}, {350, 50, 100, 100}}},
  };
  for (const auto& [group, children, expected] : cases) {
    Build(fmt::format("{{size: [600, 200], {}, children: {}}}", group, children));
    std::vector<Box> boxes;
    for (const Handle<SceneObject>& child : top->Children()) boxes.push_back(BoxIn(top, child));
    EXPECT_EQ(boxes, expected) << group;
  }
}

class FittedPanelTest : public ControlsTest {
 protected:
  void SetUp() override {
    Build(R"(
size: [400, 0]
VerticalLayoutGroup: {padding: 20, spacing: 10}
ContentSizeFitter: {vertical: PreferredSize}
children:
  - name: Block
    anchor: top_fill
    VerticalLayoutGroup: {}
    ContentSizeFitter: {vertical: PreferredSize}
    children: [{name: Story, anchor: top_fill, Text: {text: 道}, ContentSizeFitter: {vertical: PreferredSize}}]
  - {name: Footer, size: [100, 50], LayoutElement: {}}
)");
  }

  // The height that is not text: padding of 20 above and below, spacing of 10 and the footer's 50
  // make 100. Without the footer its spacing goes too, which leaves 40.
  float RoomBesideStory() const { return top->Transform().Size().y - At<Text>("Block/Story")->PreferredHeight(); }
};

TEST_F(FittedPanelTest, NestedFittersFollowAWrappingTextInOnePass) {
  const float oneLine = top->Transform().Size().y;
  At<Text>("Block/Story")->SetText("雷雨夜，你在断崖下拾得一口古钟，钟声入耳，心头杂念尽去。");
  // One call has to settle both nested fitters, since the outer height depends on the inner one,
  // and that on how the text wraps.
  Layout::RebuildNow(top);
  EXPECT_GT(top->Transform().Size().y, oneLine + 60);
  EXPECT_NEAR(RoomBesideStory(), 100, 0.01);

  At<Text>("Block/Story")->SetText("道");
  Step();
  EXPECT_NEAR(top->Transform().Size().y, oneLine, 0.01);
}

TEST_F(FittedPanelTest, HiddenIgnoredAndDestroyedChildrenTakeNoRoom) {
  const Handle<LayoutElement> footer = At<LayoutElement>("Footer");
  // The changes build on each other, so their order matters: each hiding is undone before the
  // next, and destroying the footer comes last. A footer 80 high gives 40 + 10 + 80 = 130.
  const std::pair<std::function<void()>, float> changes[] = {
      {[&] { footer->SetActive(false); }, 40},           {[&] { footer->SetActive(true); }, 100},
      {[&] { footer->SetIgnoreLayout(true); }, 40},      {[&] { footer->SetIgnoreLayout(false); }, 100},
      {[&] { footer->Transform().SetHeight(80); }, 130}, {[&] { DestroyImmediate(&footer->GetObject()); }, 40}};
  for (const auto& [change, room] : changes) {
    change();
    Step();
    EXPECT_NEAR(RoomBesideStory(), room, 0.01);
  }
}

TEST_F(FittedPanelTest, AnUnchangedFrameDoesNoLayoutAndManyChangesDoOne) {
  const uint64_t before = Layout::RebuildCount();
  // Moving the panel changes no size, so ten frames pass without a rebuild.
  top->Transform().SetAnchoredPosition({5, 5});
  Step(10);
  EXPECT_EQ(Layout::RebuildCount(), before);
  // Three texts set before the next frame are laid out together, once, and the nine frames after
  // it add nothing.
  for (const char* text : {"一", "二\n三", "四\n五\n六"}) At<Text>("Block/Story")->SetText(text);
  Step(10);
  EXPECT_EQ(Layout::RebuildCount(), before + 1);
}

}  // namespace
}  // namespace Engine

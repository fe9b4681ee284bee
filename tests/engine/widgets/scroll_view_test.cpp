/*
 * Drives a vertical list 5000 tall in a view 1000 tall by simulated drags, taps and wheel turns,
 * and reads back its offset. SetUp builds the same scene for each test, with a sideways row nested
 * in the list. Coasting and springing back show only once time is stepped.
 */
#include "engine/widgets/scroll_view.h"

#include "support/controls_test.h"

namespace Engine {
namespace {

class ScrollViewTest : public ControlsTest {
 protected:
  void SetUp() override {
    // Row starts 400 below the content's top and is 200 tall, so at offset 0 it lies under the
    // screen's centre, where the drags begin.
    scroll = Build(R"(
size: [600, 1000]
ScrollView: {content: Content}
children:
  - name: Content
    anchor: top_fill
    height: 5000
    children:
      - name: Row
        anchor: top_fill
        pos: [0, -400]
        height: 200
        ScrollView: {horizontal: true, vertical: false, inertia: false, content: Items}
        children: [{name: Items, anchor: left_fill, width: 2000}]
)")
                 ->GetComponent<ScrollView>();
  }

  float Offset() const { return scroll->Offset(Axis::Vertical); }

  Handle<ScrollView> scroll;
};

TEST_F(ScrollViewTest, AFlingCoastsToRestUnlessATouchStopsIt) {
  player.DragAt(kScreenCenter, kScreenCenter + Vec2{0, 300});
  const float released = Offset();
  EXPECT_NEAR(released, 300, 60);
  StepSeconds(4);
  EXPECT_GT(Offset(), released + 300);
  // A list at rest must change nothing visible.
  const uint64_t revision = SceneObject::VisibleRevision();
  Step(10);
  EXPECT_EQ(SceneObject::VisibleRevision(), revision);

  player.DragAt(kScreenCenter, kScreenCenter + Vec2{0, 300});
  player.TapAt(kScreenCenter);
  const float caught = Offset();
  StepSeconds(1);
  EXPECT_EQ(Offset(), caught);
}

TEST_F(ScrollViewTest, PastAnEndElasticContentSpringsBackAndClampedContentStays) {
  player.DragAt(kScreenCenter, kScreenCenter - Vec2{0, 400});
  EXPECT_LT(Offset(), -100);
  // Elastic content follows a drag past the end only in part: 400 of drag gives less than 300.
  EXPECT_GT(Offset(), -300);
  StepSeconds(1.5);
  EXPECT_NEAR(Offset(), 0, 0.02);

  scroll->movement = MovementType::Clamped;
  player.DragAt(kScreenCenter, kScreenCenter - Vec2{0, 400});
  EXPECT_NEAR(Offset(), 0, 0.02);
}

TEST_F(ScrollViewTest, ASidewaysRowTakesOnlySidewaysDragsAndLeavesTheWheelToTheList) {
  player.DragAt(kScreenCenter, kScreenCenter + Vec2{-240, 30});
  EXPECT_NEAR(At<ScrollView>("Content/Row")->Offset(Axis::Horizontal), 240, 25);
  EXPECT_EQ(Offset(), 0);

  player.Scroll(kScreenCenter, 5);
  EXPECT_EQ(Offset(), 0);
  player.Scroll(kScreenCenter, -1);
  EXPECT_GT(Offset(), 100);
}

TEST_F(ScrollViewTest, TheNormalizedPositionIsOneAtTheTopAndShrunkContentComesBackIntoView) {
  int changes = 0;
  scroll->onValueChanged.Add([&] { ++changes; });
  EXPECT_EQ(scroll->NormalizedPosition(Axis::Vertical), 1);
  scroll->SetNormalizedPosition(Axis::Vertical, 0.25F);
  Step(3);
  // 4000 of the 5000 can scroll, and 0.25 leaves 0.75 * 4000 = 3000 above the view.
  EXPECT_EQ(BoxIn(top, scroll->Content())[1], -3000);
  EXPECT_EQ(changes, 1);

  // At 700 the content is shorter than the view, so the top is its only place.
  scroll->Content()->Transform().SetHeight(700);
  StepSeconds(1.5);
  EXPECT_EQ(BoxIn(top, scroll->Content())[1], 0);
  EXPECT_EQ(scroll->NormalizedPosition(Axis::Vertical), 1);
}

}  // namespace
}  // namespace Engine

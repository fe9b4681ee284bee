/*
 * Builds components from short YAML layouts, acts on them through a simulated player, direct calls
 * or stepped time, and checks their callbacks, geometry and sprites. The expected numbers follow
 * from the sizes in each layout and from a screen of 1080 by 2160.
 */
#include "ui/components/button_helper.h"
#include "ui/components/radar_chart.h"
#include "ui/components/rect_size_fitter.h"
#include "ui/components/safe_area_adapter.h"
#include "ui/components/scroll_view_extension.h"
#include "ui/components/time_count_down_component.h"
#include "ui/ui_test.h"

namespace Tavix {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

using ComponentsTest = UiTest;

TEST_F(ComponentsTest, APressIsAClickALongPressOrNothing) {
  const auto press = Build("{use: button, ButtonLongPress: {}}")->GetComponent<ButtonLongPress>();
  std::string events;
  press->onClick.Add([&] { events += "click "; });
  press->onLongPress.Add([&] { events += "long "; });
  // The limit between a click and a long press lies between these two holds. The drag must give
  // neither, and the second that follows would show an event that comes late.
  player.Hold(press, 0.3);
  player.Hold(press, 0.7);
  player.Drag(press, {0, 600}, 0.3);
  StepSeconds(1);
  EXPECT_EQ(events, "click long ");
  EXPECT_FALSE(press->onPress);
}

TEST_F(ComponentsTest, AHeldButtonRepeatsAndKeepsItsMirroring) {
  const auto helper = Build("{use: next_button, ButtonHelper: {}}")->GetComponent<ButtonHelper>();
  std::vector<float> scales;
  helper->CallBack = [&] { scales.push_back(helper->Transform().Scale().x); };
  player.Hold(helper, 1);
  StepSeconds(1);
  // The button is mirrored, so its x scale is negative, and the pressed size of 0.9 must keep that
  // sign. The last call already sees the full size again, and the extra second adds no more calls.
  EXPECT_THAT(scales, ElementsAre(-0.9F, -0.9F, -0.9F, -0.9F, -1));
}

TEST_F(ComponentsTest, TheCountdownReportsSecondsAndEndsOnce) {
  const auto countdown = Build("TimeCountDownComponent: {}")->GetComponent<TimeCountDownComponent>();
  std::vector<float> reports;
  int completions = 0;
  countdown->Init(2.5F, false, [&] { ++completions; }, [&](float left) { reports.push_back(left); });
  StepSeconds(4);
  // The first report comes at the start and the others a second apart. The last one is 0, at the
  // end of the 2.5 seconds, not a whole second after 0.5.
  EXPECT_THAT(reports, testing::Pointwise(FloatNear(0.05F), {2.5F, 1.5F, 0.5F, 0.0F}));
  countdown->Init(1, false, [&] { ++completions; }, nullptr);
  // Disposed before its second is up, this countdown must not complete, so the count stays at 1.
  countdown->Dispose();
  StepSeconds(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(ComponentsTest, OverlappingGlidesRestoreTheMovement) {
  const auto view =
      Build("{use: scroll, size: 400, spacing: 0, children: [{height: 600}, {height: 200}, {height: 600}]}")
          ->GetComponent<ScrollView>();
  ScrollViewExtension::ScrollToByPosition(view, 2, 0.5F);
  StepSeconds(0.2);
  // This glide starts while the first still holds the movement at Clamped. It must bring back the
  // Elastic from before both, not the value it found.
  const Task<> glide = ScrollViewExtension::ScrollToByAnchoredPosition(view, 1, 0.5F);
  // Now 0.6 seconds have passed: the first glide's half second is over, but the second runs until
  // 0.7, so the movement must still be Clamped.
  StepSeconds(0.4);
  EXPECT_EQ(view->movement, MovementType::Clamped);
  Finish(glide);
  Step();
  EXPECT_EQ(view->movement, MovementType::Elastic);
  // The middle child spans 600 to 800, so its centre is at 700. Centred in a view of 400, that
  // gives 700 - 200 = 500.
  EXPECT_NEAR(view->Offset(Axis::Vertical), 500, 0.5);
}

TEST_F(ComponentsTest, AnIgnoredEdgeAloneReachesTheScreenBorder) {
  const std::pair<const char*, Rect> cases[] = {
      {"paddings: {}", {{0.1F, 0.1F}, {0.9F, 0.9F}}},
      {"paddings: {left: Off}", {{0, 0.1F}, {0.9F, 0.9F}}},
      {"paddings: {right: Off, top: Off}", {{0.1F, 0.1F}, {1, 1}}},
      {"autoPadding: true", {{0.1F, 0}, {0.9F, 0.9F}}},
  };
  for (const auto& [fields, anchors] : cases) {
    const auto adapter = Build(fmt::format("SafeAreaAdapter: {{{}}}", fields))->GetComponent<SafeAreaAdapter>();
    // On this screen the area has margins of a tenth: 108 / 1080 and 216 / 2160 are both 0.1. An
    // edge that is ignored goes to 0 or 1 and the others stay.
    adapter->SetSafeArea({{108, 216}, {972, 1944}});
    EXPECT_EQ((Rect{adapter->Transform().AnchorMin(), adapter->Transform().AnchorMax()}), anchors) << fields;
  }
}

TEST_F(ComponentsTest, FittersCoverTheUnsafeMargins) {
  UIManager::Instance()->SafeAreaRT()->GetComponent<SafeAreaAdapter>()->SetSafeArea({{0, 0}, {1080, 2060}});
  const Handle<SceneObject> bar = Build("{height: 50, RectSizeFitter: {stretchMode: Top}}");
  const Handle<SceneObject> mask = Open<UIAlertView>(UIAlertViewParam{})->ViewObject()->Find("UIMask");
  const auto onScreen = [](Handle<SceneObject> object) {
    return Canvas::LocalToScreen(*object).Bounds(object->Transform().LocalRect());
  };
  // The safe area ends 100 below the top of the screen. The bar keeps its lower edge at 2060 - 50
  // = 2010 and grows by those 100 up to 2160.
  EXPECT_NEAR(onScreen(bar).min.y, 2010, 0.1);
  EXPECT_NEAR(onScreen(bar).max.y, 2160, 0.1);
  EXPECT_NEAR(onScreen(mask).max.y, 2160, 0.1);
}

TEST_F(ComponentsTest, SpacedLettersAreCentredAsAWhole) {
  const auto text = Build("{use: text, text: 一二三, font: 40, size: 500, TextSpacingOneLine: {textSpacing: 10}}")
                        ->GetComponent<Text>();
  // Three letters of 40 and two gaps of 10 make 140, so the first starts at -70 and each next one
  // 50 further. A gap counted after the last letter would shift them all.
  for (const int letter : {0, 1, 2}) EXPECT_NEAR(text->CharacterQuad(letter)->front().x, -70 + 50 * letter, 0.1);
}

TEST_F(ComponentsTest, TheRadarChartDrawsAndAnimatesItsValues) {
  const auto chart = Build("RadarChart: {}")->GetComponent<RadarChart>();
  ASSERT_EQ(chart->GetMesh().vertices.size(), 2 * 6 * 3 + 3 * 6 + 6 + 1);
  EXPECT_NEAR(chart->GetMesh().vertices.back().position.Length(), 12.5, 0.01);

  chart->SetData({1, 1, 1, 1}, true);
  // The four values are reported as an error once, yet the chart still animates to them.
  EXPECT_EQ(log.TakeErrors("雷达图"), 1);
  Step(25);
  // After 25 steps the values are half way from 0 to 1, so 30 more carry the animation past its
  // end.
  EXPECT_THAT(chart->Values(), testing::Each(FloatNear(0.5F, 0.03F)));
  Step(30);
  EXPECT_NEAR(chart->GetMesh().vertices.back().position.x, -50, 0.01);
}

TEST_F(ComponentsTest, ACellGroupReusesItsCells) {
  const auto stars = Build("use: stars")->GetComponent<StarRow>();
  stars->SetStars(2, 5);
  // Going from five cells to two must leave just two images to be found, the first with the sprite
  // of a filled star and the second with that of an empty one.
  stars->SetStars(1, 2);
  std::vector<std::string> shown;
  for (const auto image : stars->GetObject().GetComponentsInChildren<Image>()) shown.push_back(image->SpriteName());
  EXPECT_THAT(shown, ElementsAre("Ty_Icon_Xingxing_2_1", "Ty_Icon_Xingxing_2_2"));
}

TEST_F(ComponentsTest, ATapChoosesATab) {
  const auto tabs =
      Build("{use: tabs, children: [{use: tab, text: 甲}, {use: tab, text: 乙}]}")->GetComponent<TabBar>();
  // Starts at a value that is no tab's index, so a callback that never came would show.
  int chosen = -1;
  tabs->onSelect.Add([&](int index) { chosen = index; });
  EXPECT_TRUE(player.TapText("乙"));
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(tabs->Tabs()[0]->background->SpriteName(), "Zhenyuan_Di_3_2");
  EXPECT_EQ(tabs->Tabs()[1]->background->SpriteName(), "Zhenyuan_Di_3_1");
}

}  // namespace
}  // namespace Tavix

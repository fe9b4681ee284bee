/*
 * Works a slider, a toggle group, an input field and a dropdown through simulated taps, drags and
 * keys, and checks both what they show and what they report. Each test builds its own scene and
 * collects the callbacks in order, so that a missing, extra or misplaced call shows up in one
 * comparison.
 */
#include <gmock/gmock.h>

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/controls_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  Build(
      "{size: [400, 90], Slider: {fill: Fill, handle: Knob}, children: [{name: Fill, Image: {}}, {name: Knob, size: "
      "40}]}");
  const Handle<Slider> slider = At<Slider>();
  std::vector<float> values;
  slider->onValueChanged.Add([&](float value) { values.push_back(value); });

  // 100 right of the centre is 300 of 400, hence 0.75. The knob, 40 wide and centred there, starts
  // at 280.
  player.TapAt(kScreenCenter + Vec2{100, 0});
  EXPECT_EQ(At<Image>("Fill")->FillAmount(), 0.75F);
  EXPECT_EQ(BoxIn(top, top->Find("Knob"))[0], 280);
  slider->SetValue(1.3F);
  // 1.3 is cut to 1 and reported, while NaN becomes 0 without a call.
  slider->SetValueWithoutNotify(std::nanf(""));
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_THAT(values, ElementsAre(0.75F, 1));

  player.DragAt(kScreenCenter, kScreenCenter + Vec2{500, 300});
  EXPECT_EQ(slider->Value(), 1);
  slider->SetInteractable(false);
  player.TapAt(kScreenCenter);
  EXPECT_EQ(slider->Value(), 1);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
  Build(R"({ToggleGroup: {}, HorizontalLayoutGroup: {}, children: [
      {name: A, size: 100, Toggle: {isOn: true, mark: {Text: {text: 甲}}}}, {name: B, size: 100, Toggle: {mark: {Text: {text: 乙}}}}]})");
  std::string notes;
  At<Toggle>("A")->onValueChanged.Add([&](bool on) { notes += on ? 'A' : 'a'; });
  At<Toggle>("B")->onValueChanged.Add([&](bool on) { notes += on ? 'B' : 'b'; });
  for (const char* name : {"A", "B", "B"}) ASSERT_TRUE(player.Tap(name));
  // When B takes over, A reports off first. The second tap on B changes nothing, so the group
  // keeps one on.
  EXPECT_EQ(notes, "aB");
  EXPECT_THAT(player.Texts(), ElementsAre("乙"));
}

TEST_F(ControlsTest, AnInputFieldEditsByCharactersWhileItHasTheFocus) {
  Build(
      "{size: [600, 90], InputField: {characterLimit: 6, text: Line, placeholder: {Text: {text: 输入}}}, children: "
      "[{name: Line, Text: {}}]}");
  const Handle<InputField> field = At<InputField>();
  std::vector<std::string> edits;
  field->onEndEdit.Add([&](const std::string& text) { edits.push_back(text); });
  player.Type("ignored");
  EXPECT_THAT(player.Texts(), ElementsAre("输入"));

  player.Tap(field);
  player.Type("青锋剑");
  // The caret is at the end, so Delete finds nothing; Left and Backspace then remove the middle
  // character.
  for (const Key key : {Key::Delete, Key::Left, Key::Backspace}) player.Press(key);
  // The newline is dropped, and the next four characters go in at the caret and reach the limit of
  // six, which shuts out the last one.
  player.Type("\n<b>多余");
  player.TapAt({10, 10});
  player.Press(Key::Backspace);
  EXPECT_THAT(edits, ElementsAre("青<b>多剑"));
  EXPECT_EQ(player.Texts(), edits);
}

TEST_F(ControlsTest, ADropdownOpensAboveItsNeighboursAndClosesOnAChoiceOrAPressElsewhere) {
  // The button has the same place as the open list and comes after Pick, so it would take the tap
  // if the list were not raised above it.
  Build(R"(
children:
  - name: Pick
    size: [400, 100]
    Dropdown:
      caption: Caption
      list: {size: [400, 300], pos: [0, -200], ScrollView: {}, RecyclingList: {cell: {size: [400, 100], Button: {}, Text: {}}}}
    children: [{name: Caption, Text: {}}]
  - {size: [400, 300], pos: [0, -200], Button: {}}
)");
  const Handle<Dropdown> dropdown = At<Dropdown>("Pick");
  std::vector<int> choices;
  dropdown->onValueChanged.Add([&](int index) { choices.push_back(index); });
  dropdown->SetOptions({"金", "木", "水"});
  player.Tap(dropdown);
  ASSERT_TRUE(player.TapText("水"));
  EXPECT_THAT(player.Texts(), ElementsAre("水"));

  player.Tap(dropdown);
  EXPECT_TRUE(dropdown->IsOpen());
  player.TapAt({10, 10});
  EXPECT_FALSE(dropdown->IsOpen());
  // The press elsewhere closed the list without reporting a choice.
  EXPECT_THAT(choices, ElementsAre(2));
}

}  // namespace
}  // namespace Engine

/*
 * Sends simulated touches, wheel turns and keys to the event system and checks which widgets hear
 * of them, and in what order. The fixture shows a masked list with the buttons Buy and Sell and
 * puts a recorder beside each Button, so a test sends input through the harness and compares the
 * words recorded since the last Take. Offsets count from the middle of the screen, where Buy
 * reaches 100 to each side, while Sell begins 200 to the right. Later steps of a test build on the
 * state that the earlier ones left.
 */
#include "engine/input/event_system.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hole_mask.h"
#include "engine/core/global.h"
#include "support/canvas_test.h"

namespace Engine {
namespace {

// Writes the events that it gets as words.
struct Recorder : Component {
  // Joins words by single spaces, with none before the first, so that a whole sequence compares as
  // one string.
  void Note(std::string_view word) { words.append(words.empty() ? "" : " ").append(word); }
  // Empties the record as it hands it over, so the next check sees only what came in between.
  std::string Take() { return std::exchange(words, {}); }
  std::string words;
};

struct PressRecorder : Recorder, PointerHandler {
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  // A canceled press ends through the same call as a release; only the flag tells them apart.
  void OnPointerUp(const PointerEvent& event) override { Note(event.canceled ? "cancel" : "up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct DragRecorder : Recorder, DragHandler, ScrollHandler, KeyboardHandler {
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  // Records the movement since the last drag event, so a pointer at 40 and then at 45 gives 40 and
  // 5.
  void OnDrag(const PointerEvent& event) override { Note(fmt::format("{}", event.delta.y)); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnScroll(const PointerEvent&) override { Note("wheel"); }
  void OnTextInput(std::string_view text) override { Note(text); }
  void OnKey(Key) override { Note("key"); }
  void OnKeyboardFocusLost() override { Note("blur"); }
};

class EventSystemTest : public CanvasTest {
 protected:
  void Pointer(PointerPhase phase, Vec2 offset = {}, int id = MousePointerId(0)) {
    harness.Send(PointerInput{phase, kMiddle + offset, id});
  }

  // Must stay declared above the recorders, since members are initialised in order and both look
  // up their button in this list. The mask ends 300 from the middle, so of Sell, which spans 200
  // to 400, only the left half shows.
  Handle<SceneObject> list = Show(R"(
    size: 600
    RectMask: {}
    children:
      - {name: Buy, size: 200, Button: {}, children: [{name: Label, Text: {text: 购买, tapTarget: true}}]}
      - {name: Sell, size: 200, pos: [300, 0], Button: {}})");
  Handle<PressRecorder> buy = list->Find("Buy")->AddComponent<PressRecorder>();
  Handle<PressRecorder> sell = list->Find("Sell")->AddComponent<PressRecorder>();
};

using enum PointerPhase;

TEST_F(EventSystemTest, ATapBubblesToEveryHandlerOfTheNearestObjectInBothRenderModes) {
  int clicks = 0;
  Get<Button>("Buy")->onClick.Add([&] { ++clicks; });
  // The label is what gets hit but handles nothing itself, so the tap goes up to Buy, where both
  // the Button and the recorder hear it.
  EXPECT_TRUE(harness.Tap("Shown/Label"));
  EXPECT_EQ(buy->Take(), "down up click");

  const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  canvas->SetCamera(camera);
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  // The camera sees 100 canvas units as one world unit: Sell, at 300, stands at 3 and must project
  // back to 300 pixels from the middle.
  EXPECT_NEAR(sell->Transform().WorldPosition().x, 3, 1e-4);
  EXPECT_NEAR(WorldToScreenPoint(camera, sell->Transform().WorldPosition()).x, kMiddle.x + 300, 1e-2);
  // Buy ends 100 from the middle, so the first tap hits its corner and the second, at 105, falls
  // in the gap before Sell. That adds one click to the one from above.
  harness.TapAt(kMiddle + Vec2{95, -95});
  harness.TapAt(kMiddle + Vec2{105, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AReleaseElsewhereReachesThePressedObjectButIsNoClick) {
  Pointer(Began);
  Pointer(Moved, {250, 0});
  Pointer(Ended, {250, 0});
  EXPECT_EQ(buy->Take(), "down exit up");
  EXPECT_EQ(sell->Take(), "");

  Pointer(Began);
  // The new image covers Buy while it is pressed, so the release lands on something else although
  // the pointer never moved.
  Show("Image: {tapTarget: true}");
  Pointer(Ended);
  EXPECT_EQ(buy->Take(), "down exit up");
}

TEST_F(EventSystemTest, ADragAboveCancelsTheClickButATremorDoesNot) {
  const auto scroll = list->AddComponent<DragRecorder>();
  // Ten pixels are too few for a drag: Buy still gets its click, and the list's recorder, first
  // read at the end, shows no trace of this movement.
  harness.DragAt(kMiddle, kMiddle + Vec2{0, 10});
  EXPECT_EQ(buy->Take(), "down up click");

  Pointer(Began);
  Pointer(Moved, {0, 40});
  // The drag belongs to the list, not to Buy, so canceling presses in Buy neither stops it nor
  // cancels Buy a second time.
  Global<EventSystem>().CancelPressesIn(&buy->GetObject());
  Pointer(Moved, {0, 45});
  Pointer(Ended, {0, 45});
  harness.Scroll(kMiddle, 1);
  EXPECT_EQ(buy->Take(), "down exit cancel");
  EXPECT_EQ(scroll->Take(), "begin 40 5 end wheel");
}

TEST_F(EventSystemTest, APressEndsWhenItsWidgetIsReboundHiddenOrDestroyed) {
  Pointer(Began);
  // Canceling in the list reaches the pressed button inside it, and the release that follows adds
  // nothing.
  Global<EventSystem>().CancelPressesIn(list);
  Pointer(Ended);
  EXPECT_EQ(buy->Take(), "down exit cancel");

  Pointer(Began);
  canvas->SetEnabled(false);
  Step();
  EXPECT_EQ(buy->Take(), "down exit cancel");

  canvas->SetEnabled(true);
  Pointer(Began);
  // This has to come last, as it takes Buy and its recorder along; the move and the release then
  // arrive for a press whose object is gone.
  DestroyImmediate(list);
  Pointer(Moved, {0, 50});
  Pointer(Ended);
}

TEST_F(EventSystemTest, OnlyWhatBlocksTapsKeepsThemFromTheButtonBelow) {
  // True means that the tap gets through to Buy. A cover blocks even when locked or fully
  // transparent, but not when it is scaled to nothing, sorted onto a lower layer (whatever its
  // order there) or clipped away from the middle by a mask.
  const std::pair<const char*, bool> covers[] = {
      {"{Image: {}, Text: {text: 字}}", true},
      {"{Image: {tapTarget: true}}", false},
      {"{Button: {interactable: false}}", false},
      {"{TouchArea: {}, CanvasGroup: {alpha: 0, interactable: false}}", false},
      {"{TouchArea: {}, CanvasGroup: {blocksTaps: false}}", true},
      {"{TouchArea: {}, scale: 0}", true},
      {"{TouchArea: {}, Canvas: {overrideSorting: true, sortingLayer: -1, sortingOrder: 9}}", true},
      {"{size: 50, pos: [0, 500], RectMask: {}, children: [{size: 5000, TouchArea: {}}]}", true},
  };
  for (const auto& [yaml, getsThrough] : covers) {
    const Handle<SceneObject> cover = Show(yaml);
    // The query must give the same answer as the real tap below it.
    EXPECT_EQ(ScreenQuery().CanTap("Buy"), getsThrough) << yaml;
    harness.TapAt(kMiddle);
    EXPECT_EQ(buy->Take(), getsThrough ? "down up click" : "") << yaml;
    DestroyImmediate(cover);
  }
}

TEST_F(EventSystemTest, ALockedButtonDoesNotClickAndAHoleLetsOnlyItsTargetBeTapped) {
  // Stays attached for the whole test, so a click on Buy at any later step fails it.
  Get<Button>("Buy")->onClick.Add([] { FAIL(); });
  Get<Button>("Buy")->SetInteractable(false);
  harness.TapAt(kMiddle);
  // The button's own lock is lifted first, so that only the group above it can be what stops the
  // next two attempts.
  Get<Button>("Buy")->SetInteractable(true);
  list->AddComponent<CanvasGroup>()->SetInteractable(false);
  EventSystem::Click(&buy->GetObject());
  EXPECT_FALSE(harness.TapText("购买"));

  list->GetComponent<CanvasGroup>()->SetInteractable(true);
  Show("HoleMask: {}")->GetComponent<HoleMask>()->SetTarget(&sell->GetObject());
  EXPECT_FALSE(harness.Tap("Buy"));
  EXPECT_TRUE(harness.Tap("Sell"));
  EXPECT_EQ(sell->Take(), "down up click");
}

TEST_F(EventSystemTest, ASecondFingerPressesAnotherWidgetOnlyWithMultiTouch) {
  for (const bool multiTouch : {true, false}) {
    Global<Input>().multiTouchEnabled = multiTouch;
    Pointer(Began, {}, 0);
    Pointer(Began, {250, 0}, 1);
    // The third finger lands on Buy, which the first still holds. It counts as a touch but starts
    // no second press, so Buy records a single click in both rounds.
    Pointer(Began, {}, 2);
    EXPECT_EQ(Global<Input>().Touches().size(), multiTouch ? 3U : 1U);
    Pointer(Ended, {}, 2);
    Pointer(Ended, {250, 0}, 1);
    Pointer(Ended, {}, 0);
    EXPECT_EQ(buy->Take(), "down up click");
    EXPECT_EQ(sell->Take(), multiTouch ? "down up click" : "");
  }
}

TEST_F(EventSystemTest, TypingGoesToTheFocusUntilSomethingElseIsPressed) {
  const auto field = buy->GetObject().AddComponent<DragRecorder>();
  Global<EventSystem>().SetKeyboardFocus(field);
  // Pressing the object that holds the focus keeps it there; pressing Sell takes it away, so the
  // character typed after that is not recorded.
  harness.Tap("Buy");
  harness.Type("仙");
  harness.Press(Key::Backspace);
  harness.Tap("Sell");
  harness.Type("凡");
  EXPECT_EQ(field->Take(), "仙 key blur");
}

}  // namespace
}  // namespace Engine

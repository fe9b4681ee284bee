/*
 * Turns taps, drags, keys and text into input events, each posted by Send and followed by one
 * stepped frame. An action on a widget first asks a new ScreenQuery for a point that can be
 * pressed, then works on that point alone. Once CheckRedraws has been called, Step also checks the
 * drawing after each frame, and logs a fault without stopping.
 */
#include "engine/harness/harness.h"

#include <cmath>

#include "engine/canvas/canvas_renderer.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/harness/redraw_check.h"
#include "engine/input/event_system.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

// Rounds up to whole frames: 0.21 seconds is 12.6 frames and gives 13. The allowance keeps a
// rounding error just above a whole number, as 0.2 seconds may give just above 12, from costing
// one frame more.
int FramesIn(double seconds) {
  constexpr double kRoundingAllowance = 1e-6;
  return static_cast<int>(std::ceil(seconds / Harness::kFrameSeconds - kRoundingAllowance));
}

}  // namespace

Harness::Harness(int pictureWidth, int pictureHeight) : pictureWidth_(pictureWidth), pictureHeight_(pictureHeight) {}

// Defined here because the header only declares Renderer and RedrawCheck, and their unique_ptrs
// need the whole types to delete them.
Harness::~Harness() = default;

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    FrameLoop::Step(kFrameSeconds);
    if (!redrawCheck_) continue;
    if (const std::optional<std::string> fault = redrawCheck_->Check()) Log::Error("{}", *fault);
  }
}

void Harness::StepSeconds(double seconds) {
  Step(FramesIn(seconds));
}

// The condition is tested before the first frame and again after the last, so 10 seconds step at
// most 600 frames and test it up to 601 times. With 0 seconds it is tested once and nothing is
// stepped.
bool Harness::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

bool Harness::Hold(const Widget& widget, double seconds) {
  const std::optional<Vec2> point = ScreenQuery().TapPoint(widget);
  if (point) HoldAt(*point, seconds);
  return point.has_value();
}

bool Harness::Drag(const Widget& widget, Vec2 offset, double seconds) {
  const std::optional<Vec2> point = ScreenQuery().TapPoint(widget);
  if (point) DragAt(*point, *point + offset, seconds);
  return point.has_value();
}

// A text that matches but cannot be pressed is passed over, so a covered copy does not hide one
// that can be.
bool Harness::TapText(std::string_view plainText) {
  const ScreenQuery screen;
  for (const Handle<Text>& text : screen.Texts()) {
    if (text->PlainText() == plainText && screen.CanTap(text)) return Tap(text);
  }
  return false;
}

// The press and the release take a frame each besides the time held: a tap takes 2 frames, a hold
// of half a second 32.
void Harness::HoldAt(Vec2 point, double seconds) {
  Send(PointerInput{PointerPhase::Began, point});
  StepSeconds(seconds);
  Send(PointerInput{PointerPhase::Ended, point});
}

void Harness::DragAt(Vec2 from, Vec2 to, double seconds) {
  Send(PointerInput{PointerPhase::Began, from});
  // At least one move is sent even for 0 seconds. The default 0.2 seconds makes 12 moves, 14
  // frames with the press and the release.
  const int frames = std::max(1, FramesIn(seconds));
  for (int i = 1; i <= frames; ++i)
    Send(PointerInput{PointerPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames)});
  Send(PointerInput{PointerPhase::Ended, to});
}

void Harness::Scroll(Vec2 point, float notches) {
  Send(WheelInput{point, {0, notches}});
}

void Harness::Type(std::string text) {
  Send(TextInput{std::move(text)});
}

void Harness::Press(Key key) {
  Send(KeyInput{key, true});
  Send(KeyInput{key, false});
}

void Harness::Send(InputEvent event) {
  // The event system hooks its dispatch into the frame loop when it is constructed, so it is asked
  // for before the frame that must deliver the event.
  Global<EventSystem>();
  Global<Input>().Post(std::move(event));
  Step();
}

std::vector<std::string> Harness::Texts() const {
  std::vector<std::string> texts;
  for (const Handle<Text>& text : ScreenQuery().Texts()) texts.push_back(text->PlainText());
  return texts;
}

// The part must lie within one text; words split over two are not found. An empty part fits any
// text.
bool Harness::Shows(std::string_view part) const {
  return std::ranges::any_of(Texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

RedrawCheck& Harness::CheckRedraws(int width, int height) {
  // Only the first call's size counts; later calls answer the same check.
  if (!redrawCheck_) redrawCheck_ = std::make_unique<RedrawCheck>(width, height);
  return *redrawCheck_;
}

Bitmap Harness::Capture() {
  if (!renderer_) renderer_ = std::make_unique<Renderer>(pictureWidth_, pictureHeight_);
  CanvasRenderer(*renderer_).Draw();
  return renderer_->ReadPixels();
}

}  // namespace Engine

#include "engine/window/main_loop.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/frame_loop.h"
#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/core/rest.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Enough to keep the timers and the music going.
constexpr int kHiddenFrameRate = 15;

}  // namespace

MainLoop::MainLoop(const std::string& title) : window_(title), renderer_(window_.Native()) {
  if (!Global<Font>().IsLoaded()) throw std::runtime_error("Cannot start without a font for Chinese text.");
  FrameLoop::AddHook(Phase::Draw, {life_.Watch(), [this] { Draw(); }});
}

void MainLoop::Run() {
  SteadyClock::time_point lastFrame = SteadyClock::now();
  SteadyClock::time_point due = lastFrame;
  while (PollWindow() && !quitSignals_.WasRaised() && !Application::IsQuitRequested()) {
    const SteadyClock::time_point now = SteadyClock::now();
    FrameLoop::Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    const int frameRate = isVisible_ ? Rest::FrameRate(hasFocus_) : kHiddenFrameRate;
    // After a slow frame the pace starts afresh, instead of hurrying to catch up.
    due = std::max(due + SteadyClock::duration(std::chrono::seconds(1)) / frameRate, SteadyClock::now());
    if (FrameLoop::IsHurried()) due = SteadyClock::now();
    // At rest an event begins the next frame at once, which brings back the full rate. A hidden window is not
    // waited on, since SDL would look for its events every millisecond.
    if (!isVisible_ || !Rest::IsResting()) {
      std::this_thread::sleep_until(due);
    } else if (window_.WaitForEvent(due)) {
      due = SteadyClock::now();
    }
  }
  QuitDeadline::Begin();
  Application::NotifyQuit();
}

// False once the window is closed.
bool MainLoop::PollWindow() {
  EventSystem& events = Global<EventSystem>();
  window_.SetTextInputActive(static_cast<bool>(events.KeyboardFocus()));
  const WindowChanges changes = window_.Poll(Global<Input>());
  // The window's own events too, such as the focus coming back, end a rest.
  if (changes.anyEvent) Rest::NoteActivity();
  if (changes.texturesLost) renderer_.Atlas().Clear();
  if (changes.needsRedraw || changes.texturesLost) canvasRenderer_.Invalidate();
  if (hasFocus_ != window_.HasFocus()) {
    hasFocus_ = !hasFocus_;
    if (!hasFocus_) events.CancelAllPresses();
    Application::NotifyFocus(hasFocus_);
  }
  if (isVisible_ != window_.IsVisible()) {
    isVisible_ = !isVisible_;
    Application::NotifyPause(!isVisible_);
  }
  return !changes.closeRequested;
}

void MainLoop::Draw() {
  if (isVisible_ && canvasRenderer_.Draw()) renderer_.Present();
}

}  // namespace Engine

/*
 * Opens the SDL window and turns SDL's queued events into pointer, wheel, key and text input. The
 * video subsystem and its hints come first, since the window's first size and the choice of
 * renderer depend on them. Poll drains the queue, passes each event through Translate and sums up
 * what happened to the window itself; WaitForEvent sleeps and leaves the event for the next Poll.
 * Mouse pixels become fractions of the window, as SDL's touch positions already are, so both take
 * one path through ToScreen.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "engine/render/viewport.h"

namespace Engine {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9F;
constexpr int kMinWidth = 180;
constexpr int kMinHeight = 360;
constexpr const char* kGraphicsDevices[] = {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};

// Both Enter keys give the same Key. A key without a row here, such as the right Shift, posts no
// KeyInput.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End},
                                                 {SDLK_LSHIFT, Key::Shift},
                                                 {SDLK_w, Key::W},
                                                 {SDLK_a, Key::A},
                                                 {SDLK_s, Key::S},
                                                 {SDLK_d, Key::D},
                                                 {SDLK_q, Key::Q},
                                                 {SDLK_e, Key::E}};

// With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
bool FellBackOnBlindDriver() {
  // The name is null until video has started, and a string_view must not be made from null, so
  // call this after a successful init.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL_GetHint also reads the environment, so a run that names its driver in SDL_VIDEODRIVER may
  // use a blind one.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// With no graphics card, OpenGL is emulated at the price of some 90 MiB, and SDL's own renderer does as well.
void AvoidEmulatedGraphics() {
  const auto exists = [](const char* device) { return access(device, F_OK) == 0; };
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || std::ranges::any_of(kGraphicsDevices, exists)) return;
  // SDL reads these hints when it creates a renderer or a window surface, so they must be set
  // before either exists.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

PixelRect FirstSize() {
  // If SDL gives no bounds, the minimum stays in place and Fit gets 162 by 324.
  SDL_Rect usable{0, 0, kMinWidth, kMinHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  return Viewport::Fit(static_cast<int>(usable.w * kShareOfDisplay), static_cast<int>(usable.h * kShareOfDisplay)).area;
}

void TranslateKey(const SDL_KeyboardEvent& event, Input& input) {
  const bool isDown = event.state == SDL_PRESSED;
  if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    // SDL hands over the clipboard text as the caller's own memory, to be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) input.Post(TextInput{pasted.get()});
  }
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym) input.Post(KeyInput{key, isDown});
  }
}

int PointerIdOf(const SDL_MouseButtonEvent& event) {
  // The middle button and the side buttons share number 2.
  return MousePointerId(event.button == SDL_BUTTON_LEFT ? 0 : event.button == SDL_BUTTON_RIGHT ? 1 : 2);
}

}  // namespace

Window::Video::Video() {
  // SDL could otherwise install its own handlers for SIGINT and SIGTERM, which QuitSignals takes
  // care of.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without this hint and the next, SDL can report one tap as a mouse click as well, or a click as
  // a touch, and a single press would be posted twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnBlindDriver()) {
    // The destructor does not run when the constructor throws, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error("Cannot open a window: no display was found. Start the game from a desktop session.");
  }
  AvoidEmulatedGraphics();
}

Window::Video::~Video() {
  SDL_Quit();
}

void Window::Deleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

Window::Window(const std::string& title) {
  // The member video_ is declared before window_, so SDL is already running here, and on
  // destruction the window goes before SDL_Quit.
  const PixelRect size = FirstSize();
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_.get(), kMinWidth, kMinHeight);
}

WindowChanges Window::Poll(Input& input) {
  WindowChanges changes;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // The flags are gathered with |=, so a later event in the same poll cannot clear one that is
    // set.
    changes.closeRequested |= event.type == SDL_QUIT;
    changes.needsRedraw |= event.type == SDL_WINDOWEVENT;
    changes.texturesLost |= event.type == SDL_RENDER_DEVICE_RESET;
    changes.anyEvent = true;
    Translate(event, input);
  }
  return changes;
}

bool Window::WaitForEvent(std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  // With 7.6 ms left, SDL waits 7 ms and the last 0.6 ms are slept below. If SDL returns early
  // without an event, the time left is worked out again.
  for (;;) {
    // SDL counts whole milliseconds; the rest of one is slept.
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
    // This also keeps a passed deadline from reaching SDL as -1, which means to wait without end.
    if (milliseconds <= 0) break;
    // Given nullptr, SDL leaves the event in its queue.
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds))) return true;
  }
  std::this_thread::sleep_until(deadline);
  return false;
}

bool Window::IsVisible() const {
  return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

bool Window::HasFocus() const {
  return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS;
}

void Window::SetTextInputActive(bool active) {
  if (active == static_cast<bool>(SDL_IsTextInputActive())) return;
  active ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Translate(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return input.Post(PointerInput{PointerPhase::Moved, MouseToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return input.Post(PointerInput{event.button.state == SDL_PRESSED ? PointerPhase::Began : PointerPhase::Ended,
                                     MouseToScreen(event.button.x, event.button.y), PointerIdOf(event.button)});
    case SDL_MOUSEWHEEL:
      return input.Post(WheelInput{MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                   {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateTouch(event.tfinger, input);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key, input);
    case SDL_TEXTINPUT:
      return input.Post(TextInput{event.text.text});
    default:
      return;
  }
}

void Window::TranslateTouch(const SDL_TouchFingerEvent& finger, Input& input) {
  // A touchpad reports fingers too, but they are not on the screen.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  // The index of a finger's slot is its pointer id, so it must stay the same while the finger is
  // down. With fingers in slots 0 and 1, lifting the first empties slot 0 without moving the
  // second, and the next finger to land takes 0 again.
  auto slot = std::find(fingers_.begin(), fingers_.end(), finger.fingerId);
  if (slot == fingers_.end()) slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  // Emplacing may move the vector's storage, so the iterator is replaced by the returned one.
  if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  const PointerPhase phase = finger.type == SDL_FINGERDOWN ? PointerPhase::Began
                             : finger.type == SDL_FINGERUP ? PointerPhase::Ended
                                                           : PointerPhase::Moved;
  *slot = phase == PointerPhase::Ended ? std::nullopt : std::optional(finger.fingerId);
  input.Post(PointerInput{phase, ToScreen({finger.x, finger.y}), static_cast<int>(slot - fingers_.begin())});
}

Vec2 Window::ToScreen(Vec2 fractionOfWindow) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return Viewport::Fit(width, height).ToScreen({fractionOfWindow.x * width, fractionOfWindow.y * height});
}

Vec2 Window::MouseToScreen(int x, int y) const {
  // Starting at 1 keeps the divisions below valid even if SDL writes no size.
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // The half aims at the middle of the pixel: in a window 400 wide, x = 0 becomes 0.00125, which
  // ToScreen turns back into 0.5.
  return ToScreen({(x + 0.5F) / width, (y + 0.5F) / height});
}

}  // namespace Engine

// The game's window. It turns the system's events into input, in screen points.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace Engine {

// What happened to the window itself since it was last polled.
struct WindowChanges {
  bool closeRequested = false;
  // Its pixels were lost, so even an unchanged frame must be drawn again.
  bool needsRedraw = false;
  bool texturesLost = false;
  // Any event at all.
  bool anyEvent = false;
};

class Window {
 public:
  // Opens at a size that fits the display. Throws with a clear message when there is none.
  explicit Window(const std::string& title);

  WindowChanges Poll(Input& input);
  // Sleeps until an event comes or `deadline` passes, and answers whether one came. Leaves the event to Poll.
  bool WaitForEvent(std::chrono::steady_clock::time_point deadline);

  bool IsVisible() const;
  bool HasFocus() const;
  // Switches the input method, and on a phone the keyboard, on or off.
  void SetTextInputActive(bool active);

  SDL_Window& Native() { return *window_; }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  struct Deleter {
    void operator()(SDL_Window* window) const;
  };

  void Translate(const SDL_Event& event, Input& input);
  void TranslateTouch(const SDL_TouchFingerEvent& finger, Input& input);
  Vec2 ToScreen(Vec2 fractionOfWindow) const;
  Vec2 MouseToScreen(int x, int y) const;

  Video video_;
  std::unique_ptr<SDL_Window, Deleter> window_;
  // The system's id of each finger; the index is ours.
  std::vector<std::optional<int64_t>> fingers_;
};

}  // namespace Engine

// Plays the current run as a player would, with no window, on a stepped clock. Tests and morvath-drive use it.
//
// Touches go through the real hit test, so a covered button is not pressed. Every action steps the frames it takes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/harness/screen_query.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"

namespace Engine {

class Renderer;
class RedrawCheck;

class Harness {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // The size of its pictures. It holds nothing of a run, so it can outlive a restart.
  explicit Harness(int pictureWidth = 540, int pictureHeight = 1080);
  ~Harness();

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Steps until `condition` holds. False when it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

  // These answer false, and touch nothing, when a player could not press the widget.
  bool Tap(const Widget& widget) { return Hold(widget, 0); }
  bool Hold(const Widget& widget, double seconds);
  bool Drag(const Widget& widget, Vec2 offset, double seconds = 0.2);
  // Taps whatever carries a text that reads exactly so.
  bool TapText(std::string_view plainText);

  // In screen points.
  void TapAt(Vec2 point) { HoldAt(point, 0); }
  void HoldAt(Vec2 point, double seconds);
  void DragAt(Vec2 from, Vec2 to, double seconds = 0.2);
  void Scroll(Vec2 point, float notches);
  void Type(std::string text);
  void Press(Key key);
  // Posts one event and steps a frame.
  void Send(InputEvent event);

  // Without tags, from the back to the front. Those under a dialog count; those scrolled out of sight do not.
  std::vector<std::string> Texts() const;
  // Whether one of them contains `part`.
  bool Shows(std::string_view part) const;

  Bitmap Capture();
  void WritePng(const std::filesystem::path& file) { Capture().WritePng(file); }

  // From now on, draws each frame as a window does, only where it changed, then the whole frame afresh, and logs an
  // error for a frame where the two differ. Across restarts too. Smaller pictures are checked sooner.
  RedrawCheck& CheckRedraws(int width = 540, int height = 1080);

 private:
  int pictureWidth_;
  int pictureHeight_;
  std::unique_ptr<Renderer> renderer_;  // made for the first picture
  std::unique_ptr<RedrawCheck> redrawCheck_;
};

}  // namespace Engine

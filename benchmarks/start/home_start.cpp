// Starts the game in a window, as `morvath` does, and quits once the home screen has opened and been drawn. Its run,
// timed from outside, is the game's start-up.
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "game/boot/command_line.h"
#include "game/boot/game_entry.h"
#include "game/hub/home/vital_spirit_view.h"
#include "ui/core/views.h"

namespace Game {
namespace {

int StartAndLeave(GameOptions options) {
  return PlayInWindow(options, [] {
    // After the drawing of the frame in which the home screen has finished opening.
    FrameLoop::AddHook(Phase::EndOfFrame, [] {
      if (IsViewOpen<VitalSpiritView>() && !IsViewOpening<VitalSpiritView>()) Application::Quit();
    });
  });
}

}  // namespace
}  // namespace Game

int main(int argc, char** argv) {
  CLI::App app("Starts Morvath and quits as soon as its home screen is drawn.", "morvath-home-start");
  Game::GameOptions options;
  Game::AddGameOptions(app, options);
  app.get_option("--data-dir")->required();
  return Game::RunCommandLine(app, argc, argv, [&] { return Game::StartAndLeave(options); });
}

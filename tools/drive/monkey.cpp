#include "drive/monkey.h"

#include "engine/canvas/screen.h"
#include "engine/core/random.h"
#include "storage/storage_manager.h"
#include "ui/core/views.h"

namespace Game {
namespace {

// Longer than any spinner or animation holds the screen.
constexpr double kDeadEndSeconds = 30;

// A numbered save of the monkey's own, kept beside the game's records. Its number on disk never falls below the last
// one reported as written, however the process ends.
struct MonkeyMark {
  static constexpr std::string_view kStorageKey = "MonkeyMark";
  int saves = 0;
  MORVATH_FIELDS(saves)
};

// Writes the next mark now and waits for the disk.
void WriteMark(HeadlessGame& game) {
  const int number = ++StorageManager::GetOrCreateStorageModel<MonkeyMark>().saves;
  game.SaveNow();
  fmt::print("{{\"saved\":{}}}\n", number);
  std::fflush(stdout);
}

class Monkey {
 public:
  explicit Monkey(HeadlessGame& game) : game_(game), random_(*game.options.seed) {}

  // False at a dead end.
  bool Act() {
    if (Application::IsQuitRequested()) game_.Restart();
    if (OneIn(400)) Restart();
    if (OneIn(150)) game_.JumpClock(SomeTime());
    if (OneIn(15)) game_.DragAt(Anywhere(), Anywhere());
    if (OneIn(10)) game_.TapAt(Anywhere());

    std::optional<Vec2> point;
    if (!game_.WaitUntil([&] { return (point = SomeButton()).has_value(); }, kDeadEndSeconds)) return false;
    game_.HoldAt(*point, OneIn(40) ? 1 : 0);
    // No pause at all makes a double tap, which is where many faults hide.
    if (OneIn(8)) game_.TapAt(*point);
    game_.Step(random_.Range(0, 20));
    game_.TakeToasts();
    return true;
  }

 private:
  bool OneIn(int chances) { return random_.Range(0, chances) == 0; }

  // From a minute to some weeks, and short more often than long.
  double SomeTime() { return 60 * std::pow(2.0, random_.Range(0, 16)); }

  Vec2 Anywhere() { return {random_.Range(0.0F, Screen::kWidth), random_.Range(0.0F, Screen::kHeight)}; }

  // The device's clock is set now and then, and seen at the next start.
  void Restart() {
    if (OneIn(5)) game_.MoveDeviceClock(OneIn(2) ? -SomeTime() : SomeTime());
    if (OneIn(4)) return game_.Reboot(SomeTime());
    OneIn(2) ? game_.Restart(SomeTime()) : game_.RestartAsIfKilled(SomeTime());
  }

  std::optional<Vec2> SomeButton() {
    const ScreenQuery screen;
    for (std::vector<Handle<Button>> buttons = screen.Buttons(); !buttons.empty(); buttons.pop_back()) {
      std::swap(buttons[random_.Range(0, static_cast<int>(buttons.size()))], buttons.back());
      if (const auto point = screen.TapPoint(buttons.back())) return point;
    }
    return std::nullopt;
  }

  HeadlessGame& game_;
  RandomGenerator random_;
};

}  // namespace

void RunMonkey(HeadlessGame& game, int taps, int markEvery) {
  Monkey monkey(game);
  for (int tap = 0; tap < taps; ++tap) {
    if (markEvery > 0 && tap % markEvery == 0) WriteMark(game);
    if (monkey.Act()) continue;
    const Handle<UIView> top = GetTopView();
    return Log::Error("Dead end after {} taps: nothing can be pressed on {}", tap,
                      top ? top->Name() : "an empty screen");
  }
}

}  // namespace Game

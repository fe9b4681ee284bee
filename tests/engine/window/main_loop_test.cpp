#include "engine/window/main_loop.h"

#include <SDL2/SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/canvas/graphic.h"
#include "engine/core/frame_loop.h"
#include "engine/core/frame_time.h"
#include "engine/core/rest.h"
#include "support/canvas_test.h"

// SDL opens the system bus with any video driver, and never frees all of it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this very name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so";
}

namespace Engine {
namespace {

// A real window on the video driver that needs no display.
class MainLoopTest : public CanvasTest {
 protected:
  MainLoopTest() {
    Open();
    Application::OnQuit().Add([this] { ++quits; });
  }

  void Open() {
    loop.reset();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    loop.emplace("Test");
    window = SDL_GetWindowFromID(1);
  }

  // Runs one step at the end of each frame, and then quits.
  void Run(std::deque<std::function<void()>> steps) {
    script = std::move(steps);
    const Lifetime running;
    FrameLoop::AddHook(Phase::EndOfFrame, {running.Watch(), [this] { RunScript(); }});
    loop->Run();
  }

  void RunScript() {
    if (script.empty()) return Application::Quit();
    script.front()();
    script.pop_front();
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }

  std::optional<MainLoop> loop;
  SDL_Window* window = nullptr;
  std::deque<std::function<void()>> script;
  int quits = 0;
};

TEST_F(MainLoopTest, ClosingAndSignalsEndTheLoopThroughTheQuitHooks) {
  const std::function<void()> ways[] = {[] { Push({.type = SDL_QUIT}); }, [] { std::raise(SIGINT); },
                                        [] { std::raise(SIGTERM); }};
  for (const auto& way : ways) {
    Run({way, [] { ADD_FAILURE() << "the loop went on"; }});
    Open();
  }
  EXPECT_EQ(quits, 3);
}

TEST_F(MainLoopTest, MouseAndTouchHitTheRightPlaceInAWindowOfAnotherShape) {
  int clicks = 0;
  Show("{anchor: top_left, size: 100, Button: {}}")->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
  const auto click = [](int x, int y) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = x, .y = y}});
  };
  const auto touch = [](float x, float y) {
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP})
      Push({.tfinger = {.type = type, .fingerId = 77, .x = x, .y = y}});
  };
  // The canvas takes the 270 pixels in the middle, at a quarter of its size.
  SDL_SetWindowSize(window, 1000, 540);
  Run({[&] { click(360, 10); }, [&] { click(395, 10); }, [&] { EXPECT_EQ(clicks, 0); }, [&] { click(370, 20); },
       [&] { touch(0.385F, 0.01F); }});
  EXPECT_EQ(clicks, 2);
}

TEST_F(MainLoopTest, AHiddenWindowPausesAndDrawsNothing) {
  struct Restless : Graphic {
    void OnUpdate() override { SetVerticesDirty(); }
    void Paint(Painter&) override { ++paints; }
    int paints = 0;
  };
  const auto graphic = canvas->GetObject().AddComponent<Restless>();
  std::vector<bool> pauses;
  Application::OnPause().Add([&](bool paused) { pauses.push_back(paused); });
  Run({[&] { SDL_HideWindow(window); }, [] {}, [&] { SDL_ShowWindow(window); }});
  EXPECT_EQ(graphic->paints, 2);
  EXPECT_EQ(pauses, (std::vector{true, false}));
}

TEST_F(MainLoopTest, AHurriedLoopBeginsEachFrameOnceTheLastHasEnded) {
  // At one frame a second these would take five minutes; hurried, they take a moment, and the bound leaves minutes of
  // room for a loaded machine under the sanitizers.
  constexpr int kFrames = 300;
  Time::SetTargetFrameRate(1);
  const auto begun = std::chrono::steady_clock::now();
  {
    const FrameLoop::Hurry hurry;
    Run(std::deque<std::function<void()>>(kFrames, [] {}));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(kFrames / 2));
}

// An event of the window alone, with no input in it, such as the window exposed or its focus back, brings back the
// full rate in the frame that takes it.
TEST_F(MainLoopTest, AWindowsEventEndsARest) {
  const auto begun = std::chrono::steady_clock::now();
  bool isSent = false;
  std::optional<bool> restsAfterIt;
  const Lifetime running;
  FrameLoop::AddHook(Phase::EndOfFrame,
                     {running.Watch(), [&] {
                        if (isSent) {
                          restsAfterIt = Rest::IsResting();
                          return Application::Quit();
                        }
                        // Rest comes after some seconds of real time; a minute is room enough on a loaded machine.
                        if (std::chrono::steady_clock::now() - begun > std::chrono::minutes(1))
                          return Application::Quit();
                        if (!Rest::IsResting()) return;
                        Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
                        isSent = true;
                      }});
  loop->Run();
  ASSERT_TRUE(isSent) << "the loop never came to rest";
  EXPECT_EQ(restsAfterIt, false);
}

// How a process that ran `scenario` ended, and how long after it began; a hang is killed after five minutes.
std::pair<int, std::chrono::steady_clock::duration> RunApart(const std::function<void()>& scenario) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    scenario();
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() - start > std::chrono::minutes(5)) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {status, std::chrono::steady_clock::now() - start};
}

// A game asked to end ends within the bound, whatever holds it: a step that never returns, or a quit that waits for
// a disk that never answers. Asked twice, it ends at once; a quit that finishes in time is left alone. What holds the
// game holds it for an hour, so that the bounds here can leave a loaded machine under the sanitizers a minute of room
// and still tell an ended game from a held one.
TEST(QuitDeadline, EndsAGameThatWasAskedToEndWithinTheBound) {
  using namespace std::chrono_literals;
  const auto hang = [] { std::this_thread::sleep_for(1h); };
  // A quit begun by a signal, or by the game when its window closed.
  const std::pair<const char*, std::function<void()>> begins[] = {
      {"a signal", [] { std::raise(SIGTERM); }},
      {"the game", &QuitDeadline::Begin},
  };
  for (const auto& [by, begin] : begins) {
    SCOPED_TRACE(by);
    const auto [hung, hungAfter] = RunApart([&] {
      const QuitDeadline deadline(300ms);
      const QuitSignals signals;
      begin();
      hang();
    });
    EXPECT_TRUE(WIFEXITED(hung) && WEXITSTATUS(hung) == EXIT_FAILURE) << hung;
    EXPECT_LT(hungAfter, 60s);
  }

  const auto [twice, twiceAfter] = RunApart([&] {
    const QuitDeadline deadline(1h);
    const QuitSignals signals;
    std::raise(SIGTERM);
    std::raise(SIGTERM);
    hang();
  });
  EXPECT_TRUE(WIFSIGNALED(twice) && WTERMSIG(twice) == SIGTERM) << twice;
  EXPECT_LT(twiceAfter, 60s);

  const auto [inTime, inTimeAfter] = RunApart([&] {
    const QuitDeadline deadline(60s);
    const QuitSignals signals;
    std::raise(SIGTERM);
  });
  EXPECT_TRUE(WIFEXITED(inTime) && WEXITSTATUS(inTime) == 0) << inTime;
}

}  // namespace
}  // namespace Engine

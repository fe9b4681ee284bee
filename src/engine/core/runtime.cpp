/*
 * Keeps the state of the one run in a Global, which a Runtime fills when it is built and resets
 * when it is destroyed. The Application functions read and change that same state: Quit and
 * NotifyKilled only set flags to be polled, while the other Notify functions invoke an event.
 */
#include "engine/core/runtime.h"

#include <random>
#include <stdexcept>

#include "engine/audio/audio_output.h"
#include "engine/core/global.h"
#include "engine/core/kill.h"
#include "engine/core/looks.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Engine {
namespace {

std::filesystem::path DataBesideProgram() {
  std::error_code ignored;
  // The link names the running executable, so the working directory does not matter. If it cannot
  // be read, the path is empty and the result is the relative "data".
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "data";
}

struct ApplicationState {
  RuntimeOptions options{.dataFolder = DataBesideProgram()};
  bool running = false;
  bool quitRequested = false;
  bool killed = false;
  Event<> onQuit;
  Event<bool> onPause;
  Event<bool> onFocus;
};

ApplicationState& State() {
  return Global<ApplicationState>();
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) {
  // Thrown before anything is changed, so the run already going is left as it was.
  if (State().running) throw std::logic_error("the engine is already running");
  if (options.dataFolder.empty()) options.dataFolder = DataBesideProgram();
  // Tests whether a seed is present, not its value, so a seed of 0 is used as given.
  Application::SeedLooks(options.seed ? *options.seed : std::random_device()());
  if (!options.stepped) QuietenSoundLibraries();
  State().options = std::move(options);
  State().running = true;
}

Runtime::~Runtime() {
  // Cleared first, so that whatever the teardown calls already sees IsRunning() as false.
  State().running = false;
  Detail::TaskState::EndAll();
  Detail::DestroyAllObjects();
  // The destroy hooks may have started more.
  Detail::TaskState::EndAll();
  // Comes last, because the steps above still use Globals, the list of live tasks among them.
  Detail::ResetGlobals();
}

namespace Application {

bool IsRunning() {
  return State().running;
}

bool IsStepped() {
  return State().options.stepped;
}

const std::filesystem::path& DataFolder() {
  return State().options.dataFolder;
}

const std::filesystem::path& PersistentFolder() {
  return State().options.persistentFolder;
}

const ZoneSources& Zones() {
  return State().options.zones;
}

void Quit() {
  State().quitRequested = true;
}

bool IsQuitRequested() {
  return State().quitRequested;
}

Event<>& OnQuit() {
  return State().onQuit;
}

Event<bool>& OnPause() {
  return State().onPause;
}

Event<bool>& OnFocus() {
  return State().onFocus;
}

void NotifyQuit() {
  OnQuit().InvokeGuarded();
}

void NotifyKilled() {
  State().killed = true;
}

bool IsKilled() {
  return State().killed;
}

void NotifyPause(bool paused) {
  OnPause().InvokeGuarded(paused);
}

void NotifyFocus(bool focused) {
  OnFocus().InvokeGuarded(focused);
}

}  // namespace Application
}  // namespace Engine

// One run of the engine, and what the running game may ask of the application around it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/calendar/zone_folder.h"
#include "engine/core/event.h"

namespace Engine {

struct RuntimeOptions {
  bool stepped = true;                           // no window and no sound device; the caller steps the frames
  std::optional<uint64_t> seed;                  // of the looks stream; none gives a fresh one
  std::filesystem::path dataFolder;              // assets and tables; empty means "data" beside the program
  std::filesystem::path persistentFolder;        // saves and preferences
  ZoneSources zones = ZoneSources::OfProcess();  // where the device's time zone is read
};

// Ending it destroys every task, object and Global, and runs no quit hook: without an earlier Application::NotifyQuit
// it is as if the process had been killed. There is one at a time.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
};

namespace Application {

// False outside a run and while a run is torn down.
bool IsRunning();
bool IsStepped();
const std::filesystem::path& DataFolder();
const std::filesystem::path& PersistentFolder();
const ZoneSources& Zones();

// Asks whoever drives the frames to quit after this one.
void Quit();
bool IsQuitRequested();

Event<>& OnQuit();
Event<bool>& OnPause();
Event<bool>& OnFocus();

// For whoever drives the frames.
void NotifyQuit();
void NotifyPause(bool paused);
void NotifyFocus(bool focused);

}  // namespace Application
}  // namespace Engine

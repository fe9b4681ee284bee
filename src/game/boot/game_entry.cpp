#include "game/boot/game_entry.h"

#include <cstdlib>
#include <string_view>

#include "config/config_manager.h"
#include "config/encoding/config_pack.h"
#include "config/links.h"
#include "config/pack/playable.h"
#include "debug/developer_tools.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/core/runtime.h"
#include "engine/core/wait.h"
#include "engine/fs/regular_file.h"
#include "engine/prefs/preferences.h"
#include "engine/window/main_loop.h"
#include "framework/manager/persistent_manager.h"
#include "game/boot/archive_dialogs.h"
#include "game/boot/game_start.h"
#include "game/boot/game_views.h"
#include "game/boot/loading_view.h"
#include "game/boot/pack_refusal.h"
#include "game/boot/start_failure.h"
#include "game/progression/guide/guide_system.h"
#include "storage/archive/archive_files.h"
#include "storage/archive/file_system.h"
#include "storage/game_clock_save.h"
#include "storage/legacy_save.h"
#include "storage/storage_manager.h"
#include "ui/core/views.h"
#include "ui/resources/sprite_atlas_binding_manager.h"

namespace Game {
namespace {

// The share of the loading bar that the tables take.
constexpr float kTablesShare = 0.4F;

// Nothing is written until the start has succeeded, so a start that fails leaves the save as it was.
void PrepareArchive(const std::string& password) {
  Global<GameSave>().SetFolder(Application::PersistentFolder() / StorageManager::kFolderName, password);
  StorageManager::HoldWritesWhile([] { return true; });
  StorageManager::OnWriteFailed().Add(&ArchiveDialogs::TellWriteFailed);
}

ArchiveStatus OpenArchive(const GameOptions& options, const std::string& password, bool standIn) {
  const ArchiveStatus status = StorageManager::Open(Application::PersistentFolder() / StorageManager::kFolderName,
                                                    password, options.disk, standIn);
  GameClockSave::Resume();
  return status;
}

[[noreturn]] void ThrowMissingPack(const std::string& name) {
  throw std::runtime_error(fmt::format("the table pack {} is missing", name));
}

// The game's own pack, among its assets.
Task<std::string> ReadOwnPack(std::string address) {
  if (const Handle<TextAsset> pack = Assets::Get<TextAsset>(address)) co_return pack->Text();
  ThrowMissingPack(address);
}

// Touches nothing of the engine, so it may run on a worker.
std::string ReadPackFile(const std::filesystem::path& file) {
  std::optional<std::string> bytes = ReadRegularFile(file, ConfigPack::kMostBytes);
  if (!bytes) ThrowMissingPack(file.string());
  return std::move(*bytes);
}

}  // namespace

// What stops the start here is kept for the loading screen, so that a player who starts from the desktop sees it too.
GameEntry::GameEntry(GameOptions options) : options_(std::move(options)) {
  // Until the start is settled, the preferences change nothing on the disk however the game is left.
  Preferences::Hold();
  try {
    settings_ = GameSettings::Load(options_.settings);
  } catch (const std::exception& error) {
    Refuse(error, DescribeRefusedSettings(options_.settings, error));
    return;
  }
  options_.adjustSettings.Invoke(settings_);
  Global<BackendSettings>() = settings_.backend;
  Global<ServerSwitches>() = settings_.switches;
  // Saves made beside whatever folder the game was started in would be lost to the next start from elsewhere.
  if (Application::PersistentFolder().empty()) {
    const std::runtime_error error("there is no home folder to save in; give one with --data-dir");
    Refuse(error, DescribeMissingDataFolder());
    return;
  }
  PrepareArchive(settings_.archivePassword);
  try {
    archiveStatus_ = OpenArchive(options_, settings_.archivePassword, false);
  } catch (const UnreadableCopyError& error) {
    if (!error.CanStandIn()) {
      Refuse(error, DescribeStartFailure(error));
      return;
    }
    Log::Warning("The save cannot be read, and an older copy could stand in for it: {}", error.what());
    standInOffer_ = DescribeStandIn(error);
  } catch (const std::exception& error) {
    Refuse(error, DescribeStartFailure(error));
  }
}

// A refused start reads only what it needs to say why, and writes, renames and sets aside nothing, however its panel
// is left.
void GameEntry::Refuse(const std::exception& error, std::string reason) {
  Log::Error("The game cannot start: {}", error.what());
  Preferences::KeepInMemory();
  failure_ = std::move(reason);
}

Task<> GameEntry::Start() {
  Handle<LoadingView> loading;
  try {
    PersistentManager::OnInitialized();
    SpriteAtlasBindingManager::OnInitialized();
    RegisterGameViews();
    {
      const FrameLoop::Hurry hurry;
      loading = (co_await OpenView<LoadingView>()).As<LoadingView>();
    }
    if (failure_) {
      loading->ShowFailure(*failure_);
      co_return;
    }
    co_await Load([loading](float progress) { loading->SetProgress(progress); });
    loading->Close();
  } catch (const std::exception& error) {
    Refuse(error, DescribeStartFailure(error));
    // Without even a screen to say so on, the log has to do.
    loading ? loading->ShowFailure(*failure_) : Application::Quit();
  }
}

// Its steps wait for frames to turn, and the window need not keep its pace between them, but not while it asks the
// player or lingers on the title.
Task<> GameEntry::Load(Action<float> onProgress) {
  {
    const FrameLoop::Hurry hurry;
    co_await LoadTables();
    onProgress(kTablesShare);
    co_await NextFrame();
  }

  if (standInOffer_) {
    if (!co_await ArchiveDialogs::AskToStandIn(*standInOffer_)) {
      Application::Quit();
      co_return;
    }
    archiveStatus_ = OpenArchive(options_, settings_.archivePassword, true);
  }
  if (archiveStatus_ == ArchiveStatus::Lost) {
    if (!co_await ArchiveDialogs::AskForNewAccount()) {
      Application::Quit();
      co_return;
    }
    // A new account takes nothing of the old one, not even from the files of before the archive.
    Global<GameSave>() = GameSave();
  }
  Preferences::Release();
  co_await GameStart::OnStart([onProgress](float progress) { onProgress(std::lerp(kTablesShare, 1.0F, progress)); },
                              options_.seed);
  StorageManager::HoldWritesWhile({});
  if (options_.dev) ShowDeveloperOverlay();
  if (settings_.enableGuide) GuideSystem::Startup();
  if (archiveStatus_ == ArchiveStatus::Recovered) ArchiveDialogs::TellRecovered(standInOffer_.has_value());
}

// The loader accepts a link to a missing row, but most readers follow links without a test, so a pack with one would
// stop the game at the first life that reads it. It is refused here, before anything is started or saved. The default
// pack was checked whole when it was built, so only its links are walked again; a pack given by hand gets every rule
// that needs no assets, since a plot that loops or an event that the game cannot play would stick every life that meets
// it. Those rules read nothing but the tables, so they run on a worker while the loading screen is drawn; the game
// itself waits for them and stays on the main thread.
Task<> GameEntry::LoadTables() {
  try {
    if (options_.pack.empty()) {
      co_await ConfigManager::Init(&ReadOwnPack);
    } else {
      // A big pack takes a moment to read, decode and check, and the player sees the loading screen meanwhile.
      co_await NextFrame();
      const std::filesystem::path file = options_.pack;
      ConfigManager::Use(co_await RunOnWorker([file] { return ConfigManager::Decode(ReadPackFile(file)); }));
    }
    if (!options_.patchTables.IsEmpty()) {
      auto& tables = const_cast<cfg::Tables&>(ConfigManager::Tables());
      options_.patchTables.Invoke(tables);
      tables.Resolve();
    }
    if (!options_.refuseBrokenLinks) co_return;
    if (options_.pack.empty()) {
      cfg::RequireLinks(ConfigManager::Tables());
    } else {
      const cfg::Tables* tables = &ConfigManager::Tables();
      co_await RunOnWorker([tables, file = options_.pack] {
        Log::Info("Checking the table pack {} against the rules of the game", file.string());
        cfg::pack::RequirePlayable(*tables);
      });
    }
  } catch (const std::exception& error) {
    if (options_.pack.empty()) throw;
    throw RefusedPackError(DescribeRefusedPack(options_.pack, error));
  }
}

int PlayInWindow(const GameOptions& options, const std::function<void()>& beforeStart) {
  // Outlives everything below, so that neither a start nor a quit keeps a game that was asked to end.
  constexpr std::chrono::seconds kMostQuitTime(10);
  const QuitDeadline deadline(kMostQuitTime);
  // MORVATH_LOG=info shows what the game notes, such as the moment it comes to rest, without the developer tools.
  const char* logLevel = std::getenv("MORVATH_LOG");
  const bool showsNotes = options.dev || (logLevel && std::string_view(logLevel) == "info");
  Log::SetConsoleLevel(showsNotes ? LogLevel::Info : LogLevel::Warning);
  const Runtime runtime({.stepped = false, .seed = options.seed, .persistentFolder = options.dataDir});
  GameEntry entry(options);
  MainLoop loop("Morvath");
  if (beforeStart) beforeStart();
  entry.Start();
  loop.Run();
  return entry.Failure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace Game

/*
 * Loads a game's archive from its save folder and returns it as a JSON tree, first booting and
 * quitting the game if the folder holds none.
 */
#include "drive/saved_json.h"

#include "storage/archive/archive_files.h"

namespace Game {
namespace {

ArchiveFiles::Loaded Load(const HeadlessGame& game) {
  // A game that is not running gets a temporary runtime, which lasts until the load below is done.
  std::optional<Runtime> forAssets;
  if (!game.IsRunning()) forAssets.emplace();
  return ArchiveFiles(game.SaveFolder(), GameSettings::Load(game.options.settings).archivePassword).Load();
}

}  // namespace

JsonValue ReadSavedJson(HeadlessGame& game) {
  ArchiveFiles::Loaded loaded = Load(game);
  if (loaded.status == ArchiveStatus::New) {
    game.Boot();
    game.Quit();
    loaded = Load(game);
  }
  if (loaded.status == ArchiveStatus::Lost) {
    throw std::runtime_error(game.SaveFolder().string() + ": the archive is damaged, or has another password");
  }
  if (loaded.status == ArchiveStatus::Recovered) Log::Warning("The main file cannot be used; this is its newest copy.");
  return loaded.records.Tree();
}

}  // namespace Game

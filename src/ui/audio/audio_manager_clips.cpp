// The audio manager's loading of clips, and its playlist.

#include "engine/core/runtime.h"
#include "engine/net/http.h"
#include "ui/audio/audio_manager.h"
#include "ui/resources/res_manager.h"

namespace Tavix {
namespace {

// Gives an entry whose clip is gone an empty name, so that searching and sorting by name need no
// null check of their own.
std::string_view ClipName(const AudioManager::PlayListItem& item) {
  return item.clip ? std::string_view(item.clip->Name()) : std::string_view();
}

// A clip that came by address goes back to ResManager under its key. Of the loaders here, only
// LoadClipFromRes fills in the load handle released below.
void Unload(const AudioManager::PlayListItem& item) {
  if (item.loadType == AudioLoadType::ByAddress) ResManager::Unload(item.keyOrPath);
  item.load.Release();
}

}  // namespace

Task<Handle<AudioClip>> AudioManager::LoadClip(AudioLoadType loadType, std::string path, bool addToPlaylist) {
  switch (loadType) {
    case AudioLoadType::Res:
      co_return co_await LoadClipFromRes(std::move(path), addToPlaylist);
    case AudioLoadType::ByAddress:
      co_return co_await LoadClipFromAddress(std::move(path), addToPlaylist);
    case AudioLoadType::Url:
      co_return co_await LoadClipFromUrl(std::move(path), addToPlaylist);
  }
  // Reached only by a value outside the three enumerators.
  co_return nullptr;
}

Task<Handle<AudioClip>> AudioManager::LoadClipFromRes(std::string path, bool addToPlaylist) {
  const AssetHandle<AudioClip> load = Assets::LoadAsync<AudioClip>(path);
  const Handle<AudioClip> clip = co_await load;
  if (!clip) {
    Log::Error("Audio clip '{0}' not found at location {1}/Resources/{0}", path, Application::DataFolder().string());
  }
  // The playlist entry holds the load handle. When AddToPlaylist turns the entry down, because the
  // clip is missing or listed already, nothing keeps this handle, so it is released at once.
  if (addToPlaylist && !AddToPlaylist({path, clip, AudioLoadType::Res, load})) load.Release();
  co_return clip;
}

Task<Handle<AudioClip>> AudioManager::LoadClipFromAddress(std::string key, bool addToPlaylist) {
  const Handle<AudioClip> clip = co_await ResManager::LoadAssetAsync<AudioClip>(key);
  if (!clip) Log::Error("Audio clip '{}' not found", key);
  // A null clip needs no check here, since AddToPlaylist refuses it.
  if (addToPlaylist) AddToPlaylist({key, clip, AudioLoadType::ByAddress});
  co_return clip;
}

Task<Handle<AudioClip>> AudioManager::LoadClipFromUrl(std::string audioUrl, bool addToPlaylist) {
  HttpResponse response = co_await Http::Get(audioUrl);
  if (response.IsConnectionError()) Log::Error("Error downloading audio clip at {} : {}", audioUrl, response.error);
  // A connection error is only logged. The body still goes to the decoder, and when that gives no
  // sound the caller gets a null clip.
  const std::shared_ptr<const SoundData> sound = SoundData::FromBytes(std::move(response.body));
  const Handle<AudioClip> clip = sound ? MakeObject<AudioClip>(audioUrl, sound) : nullptr;
  if (addToPlaylist) AddToPlaylist({audioUrl, clip, AudioLoadType::Url});
  co_return clip;
}

bool AudioManager::AddToPlaylist(PlayListItem item) {
  // Clips are compared by handle and not by key, so two different clips may be listed under one
  // key or one name.
  if (!item.clip || std::ranges::count(playlist_, item.clip, &PlayListItem::clip) > 0) return false;
  // Screens unload their music themselves, which would leave a dead entry behind at every visit.
  std::erase_if(playlist_, [&](const PlayListItem& old) { return !old.clip && old.keyOrPath == item.keyOrPath; });
  playlist_.push_back(std::move(item));
  return true;
}

Handle<AudioClip> AudioManager::GetClipFromPlaylist(std::string_view clipName) const {
  // The first entry of that name wins when several clips share it.
  const auto item = std::ranges::find(playlist_, clipName, ClipName);
  if (item != playlist_.end()) return item->clip;
  Log::Warning("{} does not exist in the playlist.", clipName);
  return nullptr;
}

// The name lookup turns away a clip whose name is not listed, with a logged warning; the search by
// handle then makes sure that this very clip is removed and not a namesake.
void AudioManager::RemoveFromPlaylist(Handle<AudioClip> clip) {
  if (!clip || !GetClipFromPlaylist(clip->Name())) return;
  const auto found = std::ranges::find(playlist_, clip, &PlayListItem::clip);
  if (found == playlist_.end()) return;
  // Copied before the erase, which destroys the entry, because Unload still needs its key and load
  // handle.
  const PlayListItem item = *found;
  playlist_.erase(found);
  std::ranges::stable_sort(playlist_, {}, ClipName);
  Unload(item);
}

void AudioManager::LoadPlaylistFromRes(const std::string& path, bool overwrite) {
  const std::vector<AssetFile> files =
      Assets::Index().FilesUnder((std::filesystem::path("sounds") / path / "").string());
  // A folder without files leaves the playlist as it was, even with overwrite.
  if (overwrite && !files.empty()) playlist_.clear();
  for (const AssetFile& file : files) {
    if (const Handle<AudioClip> clip = AudioClip::FromAddress(file.Address())) {
      // Each entry records the folder it was asked for, not its own file, so clips of one folder
      // are told apart by clip name.
      playlist_.push_back({path, clip, AudioLoadType::Res});
    }
  }
}

void AudioManager::EmptyPlaylist() {
  // The list is emptied before the first clip is unloaded, so it never shows entries that are half
  // released.
  for (const PlayListItem& item : std::exchange(playlist_, {})) Unload(item);
}

}  // namespace Tavix

/*
 * Keeps the catalogue in use and the downloads that belong to it, and lays matching downloads over
 * the built-in files through the asset index. A check fetches a catalogue and only remembers its
 * text; the update then puts that text to use, clears out old downloads and caches it for the next
 * start. Downloads are fetched one after another, checked against size and digest, stored under
 * the digest and then added to the index. All of this shares one global state.
 */
#include "engine/assets/remote_content.h"

#include "engine/assets/assets.h"
#include "engine/assets/catalog.h"
#include "engine/assets/digest.h"
#include "engine/core/global.h"
#include "engine/core/runtime.h"
#include "engine/fs/replace_file.h"
#include "engine/net/http.h"

namespace Engine::RemoteContent {
namespace {

namespace fs = std::filesystem;

constexpr double kFileTimeoutSeconds = 600;

struct Remote {
  std::string url;
  std::string catalogText;
  // The text of the last check that succeeded. It stays apart from catalogText until UpdateCatalog
  // takes it up.
  std::string offeredText;
  std::vector<CatalogEntry> catalog;
};

Remote& State() {
  return Global<Remote>();
}

fs::path CachedCatalog() {
  return CacheFolder() / "catalog.json";
}

fs::path DownloadFolder() {
  return Application::PersistentFolder() / "downloads";
}

AssetFile StoredFile(const CatalogEntry& entry) {
  return {entry.file, DownloadFolder() / entry.sha256};
}

// The server keeps each file beside the catalogue, named by its digest.
std::string UrlOf(const CatalogEntry& entry) {
  // Keeps the address up to its last slash: "a/b/catalog.json" becomes "a/b/" followed by the
  // digest.
  return State().url.substr(0, State().url.rfind('/') + 1) + entry.sha256;
}

bool Matches(const AssetFile& file, const CatalogEntry& entry) {
  std::error_code missing;
  // For a missing file file_size gives the largest unsigned value, which equals no entry's size,
  // so the file is neither read nor hashed.
  return std::cmp_equal(fs::file_size(file.path, missing), entry.size) && Sha256Hex(file.Read()) == entry.sha256;
}

bool IsInUse(const CatalogEntry& entry) {
  // The index may name a built-in file or a download. A built-in file with the right bytes counts
  // too, and is not fetched again.
  const AssetFile* file = Assets::Index().FindByName(entry.file);
  return file && Matches(*file, entry);
}

AssetLocator LocatorOf(std::span<const CatalogEntry> entries) {
  AssetLocator locator;
  for (const CatalogEntry& entry : entries) {
    const bool local = IsInUse(entry);
    locator.Add(local ? *Assets::Index().FindByName(entry.file) : AssetFile{entry.file, UrlOf(entry)}, !local,
                entry.labels);
  }
  return locator;
}

std::vector<CatalogEntry> MissingEntries(const std::vector<std::string>& keys) {
  const std::set<std::string> wanted(keys.begin(), keys.end());
  std::vector<CatalogEntry> missing;
  for (const CatalogEntry& entry : State().catalog) {
    const auto isWanted = [&](const std::string& key) { return wanted.contains(key); };
    // Each entry is tested once, so a file that several keys want is listed once. The check for
    // use comes last because it may hash the whole file.
    if (std::ranges::any_of(KeysOf(StoredFile(entry), entry.labels), isWanted) && !IsInUse(entry))
      missing.push_back(entry);
  }
  return missing;
}

void UseCatalog(std::string text) {
  // Parsing comes first: if it throws, the earlier catalogue and its text both stay.
  State().catalog = ParseCatalog(text);
  State().catalogText = std::move(text);
  for (const CatalogEntry& entry : State().catalog) {
    if (Matches(StoredFile(entry), entry)) Assets::Index().Add(StoredFile(entry));
  }
}

void RemoveUnusedDownloads() {
  std::set<fs::path> used;
  // An older download that the index still names is kept, even if the new catalogue gives that
  // file another digest, until its successor has been fetched.
  for (const AssetFile& file : Assets::Index().FilesUnder("")) used.insert(file.path);
  std::error_code ignored;
  for (const auto& stored : fs::directory_iterator(DownloadFolder(), ignored)) {
    if (!used.contains(stored.path())) fs::remove(stored.path(), ignored);
  }
}

Task<> Fetch(CatalogEntry entry, std::shared_ptr<DownloadStatus> status) {
  // Progress is counted for each response alone, so the bytes of earlier files are added. After a
  // file of 100 bytes, 20 bytes of the next show as 120.
  const int64_t before = status->downloadedBytes;
  const HttpResponse response = co_await Http::Send({
      .url = UrlOf(entry),
      .timeoutSeconds = kFileTimeoutSeconds,
      .maxResponseBytes = entry.size,
      .onProgress = [&](int64_t bytes) { status->downloadedBytes = before + std::min(bytes, entry.size); },
  });
  if (!response.Succeeded()) throw std::runtime_error(fmt::format("{}: {}", entry.file, response.error));
  if (std::ssize(response.body) != entry.size || Sha256Hex(response.body) != entry.sha256) {
    throw std::runtime_error(fmt::format("{} does not match its digest", entry.file));
  }
  // Only checked bytes reach the disk, and the index learns of the file once it is there.
  ReplaceFile(StoredFile(entry).path, response.body);
  Assets::Index().Add(StoredFile(entry));
}

Task<> FetchAll(std::vector<CatalogEntry> entries, std::shared_ptr<DownloadStatus> status) {
  // The total is complete before the first fetch, so the fraction does not fall back as files
  // follow. With no entries it stays 0, and the download succeeds at once.
  for (const CatalogEntry& entry : entries) status->totalBytes += entry.size;
  try {
    for (const CatalogEntry& entry : entries) co_await Fetch(entry, status);
    status->status = LoadStatus::Succeeded;
  } catch (const std::exception& error) {
    Log::Warning("The content download failed: {}", error.what());
    status->status = LoadStatus::Failed;
  }
}

}  // namespace

void SetCatalogUrl(std::string url) {
  State().url = std::move(url);
}

fs::path CacheFolder() {
  return Application::PersistentFolder() / "catalog-cache";
}

void Initialize() {
  if (State().url.empty() || !fs::exists(CachedCatalog())) return;
  // A cached catalogue that cannot be read or parsed leaves the catalogue empty, and the start
  // goes on.
  Guard([] { UseCatalog(AssetFile{.path = CachedCatalog()}.Read()); });
}

Task<bool> CheckForCatalogUpdate() {
  if (State().url.empty()) co_return false;
  HttpResponse response = co_await Http::Get(State().url);
  try {
    if (!response.Succeeded()) throw std::runtime_error(response.error);
    // The result is dropped; parsing only proves the text sound before it is offered.
    ParseCatalog(response.body);
  } catch (const std::exception& error) {
    Log::Warning("The content catalogue cannot be read: {}", error.what());
    co_return false;
  }
  State().offeredText = std::move(response.body);
  // A catalogue counts as new until all of it is here, so that a failed download is offered again.
  co_return State().offeredText != State().catalogText || !std::ranges::all_of(State().catalog, IsInUse);
}

AssetLocator UpdateCatalog() {
  // Needs an earlier check that succeeded, because without one there is no text to parse and this
  // throws.
  UseCatalog(State().offeredText);
  RemoveUnusedDownloads();
  // If the copy cannot be written, the new catalogue still serves for this run.
  Guard([] { ReplaceFile(CachedCatalog(), State().catalogText); });
  return LocatorOf(State().catalog);
}

std::vector<AssetLocator> Locators() {
  return {LocalLocator(), LocatorOf(State().catalog)};
}

int64_t GetDownloadSize(const std::vector<std::string>& keys) {
  int64_t size = 0;
  for (const CatalogEntry& entry : MissingEntries(keys)) size += entry.size;
  return size;
}

std::shared_ptr<const DownloadStatus> Download(const std::vector<std::string>& keys) {
  const auto status = std::make_shared<DownloadStatus>();
  FetchAll(MissingEntries(keys), status);
  return status;
}

}  // namespace Engine::RemoteContent

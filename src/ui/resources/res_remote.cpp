/*
 * Brings remote content up to date in two steps that the caller joins: CheckUpdate finds the keys
 * and their size, and DownloadAssets fetches the keys it is given. Progress and completion go to
 * one shared pair of callbacks, so assigning a new one replaces the old for all downloads.
 * ResolveLocationPath is separate, and picks a local file over a location's own id.
 */
#include "ui/resources/res_remote.h"

#include "engine/assets/remote_content.h"
#include "engine/core/global.h"
#include "engine/core/runtime.h"
#include "engine/core/wait.h"
#include "engine/format/number_format.h"

namespace Tavix::ResManager {
namespace {

struct DownloadCallbacks {
  Action<float, std::string> progress;
  Action<bool> completion;
};

// Half of 2097152 bytes reads "50%" or "1.00MB/2.00MB".
std::string ProgressText(const DownloadStatus& download, bool showPercent) {
  if (showPercent) return FormatNumber(download.Fraction() * 100, "F0") + "%";
  return fmt::format("{}MB/{}MB", ByteToM(download.downloadedBytes), ByteToM(download.totalBytes));
}

}  // namespace

Task<UpdateCheck> CheckUpdate() {
  // Cleared before Initialize, so that nothing is read from the old cache.
  DeleteCatalogCache();
  RemoteContent::Initialize();
  if (!co_await RemoteContent::CheckForCatalogUpdate()) co_return {};
  const std::vector<std::string> keys = RemoteContent::UpdateCatalog().Keys();
  const int64_t size = co_await GetDownloadSize(keys);
  // A changed catalogue with nothing to fetch counts as no update, and its keys are not passed on.
  co_return size > 0 ? UpdateCheck{true, ByteToM(size), keys} : UpdateCheck{};
}

Task<int64_t> GetDownloadSize(std::vector<std::string> keys) {
  co_return RemoteContent::GetDownloadSize(keys);
}

Task<bool> DownloadAssets(std::vector<std::string> keys, bool showPercent) {
  const std::shared_ptr<const DownloadStatus> download = RemoteContent::Download(keys);
  while (download->status == LoadStatus::Running) {
    // Runs only while the download is going, so one that ends at once reports no progress. The end
    // is told by CompletionEvent alone.
    ProgressEvent()(download->Fraction(), ProgressText(*download, showPercent));
    co_await NextFrame();
  }
  const bool succeeded = download->status == LoadStatus::Succeeded;
  CompletionEvent()(succeeded);
  co_return succeeded;
}

Action<float, std::string>& ProgressEvent() {
  return Global<DownloadCallbacks>().progress;
}

Action<bool>& CompletionEvent() {
  return Global<DownloadCallbacks>().completion;
}

void DeleteCatalogCache() {
  if (Application::PersistentFolder().empty()) return;
  std::error_code ignored;
  // The error code keeps a failed removal from throwing.
  std::filesystem::remove_all(RemoteContent::CacheFolder(), ignored);
}

std::string ByteToM(int64_t bytes) {
  // A power of two, so scaling adds no rounding of its own: 1572864 bytes give exactly 1.5, shown
  // as "1.50". 1024 bytes show as "0.00".
  constexpr float kPerKilo = 1.0F / 1024;
  return FormatNumber(static_cast<float>(bytes) * kPerKilo * kPerKilo, "0.00");
}

std::string ResolveLocationPath(const AssetLocation& location) {
  // The key comes from a downloaded catalogue, so it must not lead out of the folder.
  const std::filesystem::path key = std::filesystem::path(location.primaryKey).lexically_normal();
  // Normalising has folded inner steps, so "a/../../b" is now "../b" and its first part shows that
  // it leads out. The test for empty must precede the look at the first part.
  if (!location.isContentPack || key.empty() || key.is_absolute() || *key.begin() == "..") return location.internalId;
  const std::filesystem::path local = Application::DataFolder() / "Bundles" / key;
  std::error_code missing;
  // With the error code, a file that is not there gives false instead of an exception.
  return std::filesystem::is_regular_file(local, missing) ? local.string() : location.internalId;
}

}  // namespace Tavix::ResManager

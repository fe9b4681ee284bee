/*
 * Collects products by name, then makes those whose recipe has changed. All calls of Add must come
 * before BakeAll, which clears orphans, lets the workers draw from one shared iterator and finally
 * drops the scratch folder. The digest folder is both the memory of what is up to date and the
 * list of files that the bakery owns.
 */
#include "bakery.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace Bake {

Bakery::Bakery(fs::path dataFolder, fs::path workFolder)
    : dataFolder_(std::move(dataFolder)),
      digestFolder_(workFolder / "digests"),
      scratchFolder_(workFolder / "scratch") {}

void Bakery::Add(const fs::path& name, Product product) {
  if (const auto other = products_.find(name); other != products_.end()) {
    throw std::runtime_error(fmt::format("{} is also made by {}", name.string(), other->second.source.string()));
  }
  products_.emplace(name, std::move(product));
}

void Bakery::AddText(const fs::path& name, const fs::path& source, std::string content) {
  // The content is its own recipe, so any edit leads to a new digest.
  Add(name, {source, content, [content](const fs::path& output, const fs::path&) { WriteFile(output, content); }});
}

std::vector<std::string> Bakery::BakeAll() const {
  RemoveOrphans();
  fs::create_directories(scratchFolder_);

  std::vector<std::string> errors;
  std::mutex mutex;
  auto next = products_.begin();
  const auto take = [&] {
    const std::scoped_lock lock(mutex);
    // Stepping on under the lock gives each product to one worker. The pointer stays valid because
    // the map does not change during a bake.
    return next == products_.end() ? nullptr : &*next++;
  };
  const auto work = [&] {
    while (const auto* entry = take()) {
      // An exception that left a thread would end the whole process. Caught here, it costs one
      // product and the worker goes on.
      try {
        BakeOne(entry->first, entry->second);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        errors.push_back(fmt::format("{}: {}", entry->second.source.string(), error.what()));
      }
    }
  };
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();

  fs::remove_all(scratchFolder_);
  return errors;
}

void Bakery::BakeOne(const fs::path& name, const Product& product) const {
  const fs::path output = dataFolder_ / name;
  const fs::path digestFile = digestFolder_ / name;
  const std::string digest = std::to_string(std::hash<std::string>{}(product.recipe));
  // The output is checked as well, so a deleted file is made again although its digest matches.
  if (fs::exists(output) && fs::exists(digestFile) && ReadFile(digestFile) == digest) return;

  // An interrupted run must not leave half a file that counts as made.
  WriteFile(digestFile, "");
  fs::create_directories(output.parent_path());
  // Hashing the name gives a flat scratch file name, even for a product in nested folders.
  product.make(output, scratchFolder_ / std::to_string(fs::hash_value(name)));
  WriteFile(digestFile, digest);
}

// Goes by the digests, because other tools write to the data folder too.
void Bakery::RemoveOrphans() const {
  for (const fs::path& digestFile : FilesBelow(digestFolder_)) {
    const fs::path name = digestFile.lexically_relative(digestFolder_);
    if (products_.contains(name)) continue;
    fs::remove(dataFolder_ / name);
    fs::remove(digestFile);
  }
}

}  // namespace Bake

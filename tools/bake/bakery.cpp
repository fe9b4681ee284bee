#include "bakery.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace Bake {

Bakery::Bakery(fs::path dataFolder, fs::path workFolder)
    : _dataFolder(std::move(dataFolder)),
      _digestFolder(workFolder / "digests"),
      _scratchFolder(workFolder / "scratch") {}

void Bakery::Add(const fs::path& name, Product product) {
  if (const auto other = _products.find(name); other != _products.end()) {
    throw std::runtime_error(fmt::format("{} is also made by {}", name.string(), other->second.source.string()));
  }
  _products.emplace(name, std::move(product));
}

void Bakery::AddText(const fs::path& name, const fs::path& source, std::string content) {
  Add(name, {source, content, [content](const fs::path& output, const fs::path&) { WriteFile(output, content); }});
}

std::vector<std::string> Bakery::BakeAll() const {
  RemoveOrphans();
  fs::create_directories(_scratchFolder);

  std::vector<std::string> errors;
  std::mutex mutex;
  auto next = _products.begin();
  const auto take = [&] {
    const std::scoped_lock lock(mutex);
    return next == _products.end() ? nullptr : &*next++;
  };
  const auto work = [&] {
    while (const auto* entry = take()) {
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

  fs::remove_all(_scratchFolder);
  return errors;
}

void Bakery::BakeOne(const fs::path& name, const Product& product) const {
  const fs::path output = _dataFolder / name;
  const fs::path digestFile = _digestFolder / name;
  const std::string digest = std::to_string(std::hash<std::string>{}(product.recipe));
  if (fs::exists(output) && fs::exists(digestFile) && ReadFile(digestFile) == digest) return;

  // An interrupted run must not leave half a file that counts as made.
  WriteFile(digestFile, "");
  fs::create_directories(output.parent_path());
  product.make(output, _scratchFolder / std::to_string(fs::hash_value(name)));
  WriteFile(digestFile, digest);
}

// Goes by the digests, because other tools write to the data folder too.
void Bakery::RemoveOrphans() const {
  for (const fs::path& digestFile : FilesBelow(_digestFolder)) {
    const fs::path name = digestFile.lexically_relative(_digestFolder);
    if (_products.contains(name)) continue;
    fs::remove(_dataFolder / name);
    fs::remove(digestFile);
  }
}

}  // namespace Bake

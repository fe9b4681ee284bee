/*
 * Indexes files by name and resolves addresses to them. Adding a file records its name under two
 * keys, folder with address and folder with base name, and a lookup goes from such a key to the
 * name and from there to the file. Trees come from a packed bundle where it has a match, and
 * otherwise from parsing the text.
 */
#include "engine/assets/asset_index.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/data_bundle.h"
#include "engine/fs/regular_file.h"

namespace Engine {
namespace {

std::string_view WithoutExtension(std::string_view name) {
  // Whichever of the two comes last decides, so a dot in a folder's name is no extension:
  // ui/icon.png loses .png, but ui.v2/icon stays whole.
  const size_t last = name.find_last_of("./");
  return last != std::string_view::npos && name[last] == '.' ? name.substr(0, last) : name;
}

std::string Key(std::string_view folder, std::string_view address) {
  return std::string(folder).append(":").append(address);
}

}  // namespace

std::string_view AssetFile::Folder() const {
  const size_t slash = name.find('/');
  return std::string_view(name).substr(0, slash == std::string::npos ? 0 : slash);
}

std::string_view AssetFile::Address() const {
  return WithoutExtension(name).substr(name.find('/') + 1);
}

std::string_view AssetFile::BaseName() const {
  return WithoutExtension(name).substr(name.rfind('/') + 1);
}

std::string AssetFile::Read() const {
  // Downloads and their catalog live in the data folder, where anything may stand in a file's place.
  constexpr std::size_t kMostBytes = std::size_t{256} << 20;
  auto content = ReadRegularFile(path, kMostBytes);
  if (!content) throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
  return std::move(*content);
}

void AssetIndex::AddFolder(const std::filesystem::path& folder) {
  // Joining an empty name adds the closing slash. With root data/ of 5 characters, data/ui/a.png
  // is cut to ui/a.png.
  const std::string root = (folder / "").string();
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
    if (entry.is_regular_file()) names.push_back(entry.path().native().substr(root.size()));
  }
  // The order of a folder's listing differs between machines, and it decides between equal base names.
  std::ranges::sort(names);
  for (const std::string& name : names) Add({name, root + name});
}

void AssetIndex::Add(AssetFile file) {
  // A new bundle file makes the loaded one stale, so the next ReadData loads it afresh.
  if (file.name == DataBundle::kFileName) bundle_ = nullptr;
  names_[Key(file.Folder(), file.Address())] = file.name;
  // After ui/a/icon.png and ui/b/icon.png, the base name icon finds the second, while a/icon still
  // finds the first.
  names_[Key(file.Folder(), file.BaseName())] = file.name;
  files_[file.name] = file;
}

const AssetFile* AssetIndex::Find(std::span<const std::string_view> folders, std::string_view address) const {
  // The address as given is tried in all folders before the shortened one. A file fx.v2.png has
  // the address fx.v2, which would be missed if .v2 were cut off first.
  for (const std::string_view form : {address, WithoutExtension(address)}) {
    for (const std::string_view folder : folders) {
      if (const auto name = names_.find(Key(folder, form)); name != names_.end()) return FindByName(name->second);
    }
  }
  return nullptr;
}

const AssetFile* AssetIndex::FindByName(std::string_view name) const {
  const auto file = files_.find(name);
  return file == files_.end() ? nullptr : &file->second;
}

std::vector<AssetFile> AssetIndex::FilesUnder(std::string_view prefix) const {
  std::vector<AssetFile> files;
  // Names are sorted, so those sharing a prefix stand together and the first mismatch ends the
  // walk. An empty prefix gives every file.
  for (auto file = files_.lower_bound(prefix); file != files_.end() && file->first.starts_with(prefix); ++file) {
    files.push_back(file->second);
  }
  return files;
}

bool AssetIndex::HasFilesUnder(std::string_view prefix) const {
  const auto first = files_.lower_bound(prefix);
  return first != files_.end() && first->first.starts_with(prefix);
}

DataNode AssetIndex::ReadData(const AssetFile& file) const {
  // The text is needed even for a packed tree, since the bundle is asked with both name and text.
  const std::string text = file.Read();
  if (!bundle_) {
    const AssetFile* packed = FindByName(DataBundle::kFileName);
    bundle_ = std::make_shared<const DataBundle>(packed ? packed->Read() : std::string());
  }
  std::optional<DataNode> tree = bundle_->Find(file.name, text);
  return tree ? std::move(*tree) : DataNode::Parse(text, file.name);
}

}  // namespace Engine

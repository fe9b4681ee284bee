// Knows which file each address stands for. An address is only ever looked up here, never joined to a folder, so it
// cannot reach a file outside the indexed ones.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DataBundle;
struct DataNode;

struct AssetFile {
  std::string name;  // relative to the data folder: "screens/mall/RechargeView.yaml"
  std::filesystem::path path;

  // "screens"; empty for a file directly in the data folder.
  std::string_view Folder() const;
  // The name without its top folder and extension: "mall/RechargeView".
  std::string_view Address() const;
  // "RechargeView".
  std::string_view BaseName() const;
  // Throws when the file cannot be read.
  std::string Read() const;
};

class AssetIndex {
 public:
  // A file added later hides an earlier one of the same name or address. A missing folder adds nothing.
  void AddFolder(const std::filesystem::path& folder);
  void Add(AssetFile file);

  // The file in one of `folders` whose address or base name is `address`, which may carry any extension. Null if none.
  const AssetFile* Find(std::span<const std::string_view> folders, std::string_view address) const;
  const AssetFile* FindByName(std::string_view name) const;
  // The files whose name starts with `prefix`, such as "theme/", in name order.
  std::vector<AssetFile> FilesUnder(std::string_view prefix) const;
  bool HasFilesUnder(std::string_view prefix) const;

  // The file's YAML as a tree, taken from the trees packed when the data was built while its text is as it was then.
  // Throws as DataNode::Parse does.
  DataNode ReadData(const AssetFile& file) const;

 private:
  // Read at the first use.
  mutable std::shared_ptr<const DataBundle> bundle_;
  std::map<std::string, AssetFile, std::less<>> files_;
  // From "<folder>:<address>" and "<folder>:<base name>" to the file's name.
  std::map<std::string, std::string, std::less<>> names_;
};

}  // namespace Engine

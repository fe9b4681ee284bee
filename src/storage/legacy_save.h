// The saves from before the archive: a file for each record, its JSON in the password form of AES. They are only read.
#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "storage/json/json_codec.h"

namespace Tavix {

// The run's one is Global<GameSave>(). It finds nothing until it is given its folder.
class GameSave {
 public:
  void SetFolder(std::filesystem::path folder, std::string password);

  // An unreadable file is set aside and its backup copy tried.
  template <class T>
  std::optional<T> Deserialize(std::string_view filename) const {
    std::optional<T> record;
    Read(filename, [&record](const JsonValue& json) { record = FromJson<T>(json); });
    return record;
  }

 private:
  void Read(std::string_view filename, const std::function<void(const JsonValue&)>& decode) const;

  std::filesystem::path folder_;
  std::string password_;
};

struct GameSaveInfo {
  std::string filename;
  JsonValue data;
};

// The whole-save cloud copy of those days.
class ICloudSave {
 public:
  // From file name to JSON text.
  using JsonDict = std::map<std::string, std::string>;

  virtual void UploadCloudGameSave(std::vector<GameSaveInfo>& gameSaveInfos) = 0;
  virtual void DownloadCloudGameSave(const JsonDict& jsonDict) = 0;

 protected:
  ~ICloudSave() = default;
};

// The run's one is Global<CloudGameSaveManager>().
struct CloudGameSaveManager {
  bool IsAlreadyMigrateData = false;
};

}  // namespace Tavix

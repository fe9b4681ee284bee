// A model that is its own record in the archive: it inherits the record's fields, and whatever they hold is saved.
//
//   struct WelkinSaveData {
//     static constexpr std::string_view kStorageKey = "WelkinSaveData";
//     OrderedMap<int, int> WelkinNodeLevelDict;
//     MORVATH_FIELDS(WelkinNodeLevelDict)
//   };
//   class WelkinModel : public SavedModel<WelkinSaveData> {
//     void AfterLoadData() override;
//   };
//
//   ++model.WelkinNodeLevelDict[id];
//   model.SaveData();
#pragma once

#include "framework/architecture/architecture.h"
#include "storage/legacy_save.h"
#include "storage/storage_manager.h"

namespace Tavix {

// The archive's record, else the legacy file's, else a new one. For state that is kept outside a model.
template <StorageModel Data>
Data& LoadStorageModel(std::string_view legacyFile = Data::kStorageKey) {
  if (Data* record = StorageManager::GetStorageModel<Data>()) return *record;
  return StorageManager::SetStorageModel(Global<GameSave>().Deserialize<Data>(legacyFile).value_or(Data()));
}

template <StorageModel Data>
class SavedModel : public AbstractModel, public ICloudSave, public Data {
 public:
  explicit SavedModel(std::string_view legacyFile = Data::kStorageKey) : legacyFile_(legacyFile) {}
  ~SavedModel() override {
    if (auto* store = ExistingGlobal<RecordStore>()) store->Detach<Data>(*this);
  }

  void LoadData() {
    LoadStorageModel<Data>(legacyFile_);
    Global<RecordStore>().Attach<Data>(*this);
    AfterLoadData();
  }

  void SaveData() const { StorageManager::SaveData(); }

  void UploadCloudGameSave(std::vector<GameSaveInfo>& gameSaveInfos) override {
    gameSaveInfos.push_back({legacyFile_, ToJson(Global<GameSave>().Deserialize<Data>(legacyFile_).value_or(Data()))});
  }

  void DownloadCloudGameSave(const JsonDict& jsonDict) override {
    const auto entry = jsonDict.find(legacyFile_);
    if (entry == jsonDict.end() || Global<CloudGameSaveManager>().IsAlreadyMigrateData) return;
    StorageManager::SetStorageModel(FromJsonText<Data>(entry->second));
    SaveData();
    LoadData();
    AfterDownload();
  }

 protected:
  void OnInit() override { LoadData(); }
  // Completes the record, such as with the table rows that are new since it was saved.
  virtual void AfterLoadData() {}
  // Rebuilds what systems derived from the record that a download has replaced.
  virtual void AfterDownload() {}

 private:
  std::string legacyFile_;
};

}  // namespace Tavix

// Set bonuses: a fetter is active while the life holds all its souls, techniques and formations.
#pragma once

#include "config/core/hub.h"
#include "game/items/fetters/fetter_model.h"
#include "game/items/item_events.h"

namespace Game {

class FetterSystem : public AbstractSystem {
 public:
  void initEachGame() { model_->Reset(); }

  // The item `id` joins, or leaves, each of these fetters.
  void AddFetter(std::span<const int> fetterList, int id);
  void RemoveFetter(std::span<const int> fetterList, int id);

  const cfg::FettersCfg* getFettersCfgById(int fetterId) const;
  // Ids without a row are skipped.
  std::vector<const cfg::FettersCfg*> getFettersCfgList(std::span<const int> fetterIdList) const;
  bool IsComplete(const cfg::FettersCfg& fetter) const;
  // The members' names in their colours. Those not held are grey, unless `bShow`.
  std::string getStrByFetterId(int fetterId, std::span<const int> members, bool bShow) const;

 private:
  void OnInit() override;
  void checkFetterIsactivation(int fetterId);

  FetterModel* model_ = nullptr;
};

}  // namespace Game

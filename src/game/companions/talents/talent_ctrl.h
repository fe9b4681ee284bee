// Keeps the life's list of talents and their bonuses together, and watches the attributes that some depend on.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/global.h"
#include "game/companions/talents/talent.h"

namespace Game {

class TalentCtrl {
 public:
  // A life holds a talent at most once. An id without a row is listed, but gives nothing.
  void AddTalent(int id);
  void RemoveTalent(int id);

  // Runs a change of several attributes, and lets the talents that watch them see only its outcome.
  void ChangeAttrs(const std::function<void()>& change);

  // Forgets the life that was, without touching any store.
  void Reset();
  // Takes up the talents of a life whose list and attributes have been restored.
  void Resume();

 private:
  OverAttrTalent& Watch(const cfg::TalentDefine& row);
  void Unwatch(const OverAttrTalent& talent);
  void CheckWatches();

  std::vector<OverAttrTalent> watched_;
  bool isChanging_ = false;
};

namespace StaticHelper {

inline TalentCtrl& talentCtrl() {
  return Global<TalentCtrl>();
}

}  // namespace StaticHelper
}  // namespace Game

// Leads a new player: each group of the guide table is played once, when its condition first holds.
#pragma once

#include "engine/core/fields.h"
#include "framework/singleton/component_singleton.h"
#include "game/namespace.h"

namespace Game {

struct GuideModel {
  static constexpr std::string_view kStorageKey = "GuideModel";

  // From the frame its first step is drawn, so that quitting never repeats a group the player has seen, and a kill
  // before the player saw anything of it never loses one.
  std::vector<int> completedGroupIds;
  int lastCompletedGroupId = 0;  // unread

  MORVATH_FIELDS(completedGroupIds, lastCompletedGroupId)
};

class GuideSystem : public ComponentSingleton<GuideSystem> {
 public:
  // From here on the conditions are tested in every frame. The guide removes itself after its last group.
  static void Startup() { Instance(); }

  bool IsGuideComplete() const;
  // Ends when the guide's screen is open.
  Task<> StartGuide(int groupId);
  // The group's screen has drawn its first step, or has ended without one: it is never shown again.
  void Complete(int groupId);

  void OnSingletonInit() override;

  bool IsGuideShowing = false;

 private:
  void OnLateUpdate() override;
  void ConditionCheck();
  bool IsCompleted(int groupId) const;

  GuideModel* model_ = nullptr;
};

}  // namespace Game

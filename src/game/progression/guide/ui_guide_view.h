// Plays one group of the guide over the other screens. It covers them only while its step can be carried out: behind
// a popup it steps aside and waits, and when its screen or target stays away it gives up. So it never traps anybody.
#pragma once

#include <deque>

#include "config/core/hub.h"
#include "engine/canvas/hole_mask.h"
#include "ui/screen.h"

namespace Tavix {

struct UIGuideViewController : UIController {
  Handle<SceneObject> goClick, goDialog, goTips, goNext;
  Handle<SceneObject> rtAnimation;  // the pointing hand
  Handle<HoleMask> maskHole;
  Handle<Button> btn;  // covers the hole
  Handle<Button> btnDialog, btnSkip;
  Handle<Text> txtDialog, txtTips;
  MORVATH_COMPONENT(UIController, goClick, goDialog, goTips, goNext, rtAnimation, maskHole, btn, btnDialog, btnSkip,
                    txtDialog, txtTips)
};

class UIGuideView : public View<UIGuideViewController, UIGuideViewParam> {
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;

  void FollowStep();
  void CloseAsDone();
  void BeginStep(const cfg::GuideStep& step);
  void StartNextGuide();
  void PointAt(const SceneObject& target) const;
  void PlaceSkip() const;
  void OnClickBtnDialog();
  void OnClickHole();

  std::deque<const cfg::GuideStep*> steps_;  // the first is the present one
  bool hasBegun_ = false;
  double lastPossible_ = 0;  // when the step last had a chance, in real seconds
};

}  // namespace Tavix

// What one favour stage gives every life, and what more it gives while she is the female lead. What is not yet in
// force is grey.
#pragma once

#include "game/companions/partner/partner_model.h"
#include "ui/screen.h"

namespace Game {

class UIFemaleInfoDefineShow : public Component {
 public:
  // By the row's own show flags.
  void UpdateViews(const PartnerDefine* stage) {
    UpdateShowInfo(*stage, stage->IsShowFirstPredicationDescription, stage->IsShowSecondPredicationDescription);
  }
  void UpdateShowInfo(const PartnerDefine& stage, bool hasFavour, bool hasSeenPlots);

  Handle<Text> favorabilityTitle, favorabilityGains, conditionTitle, condition1, condition2, plotGainsTitle, plotGains;
  Handle<Image> heart;
  Handle<Text> heartText;
  Handle<SceneObject> secondCondition, lock1, lock2;
  Color trueColor = Color::White();
  Color falseColor = Color::FromRgb(0x949494);
  Color buleColor = Color::FromRgb(0xD9C29D);
  MORVATH_COMPONENT(Component, favorabilityTitle, favorabilityGains, conditionTitle, condition1, condition2,
                    plotGainsTitle, plotGains, heart, heartText, secondCondition, lock1, lock2, trueColor, falseColor,
                    buleColor)
};

}  // namespace Game

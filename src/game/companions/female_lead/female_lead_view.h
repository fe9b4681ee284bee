// A show screen of three female leads, whose favour rises by a button with a cooldown.
#pragma once

#include "game/companions/female_lead/lead_show_info.h"
#include "game/companions/partner/partner_heads.h"
#include "game/companions/partner/partner_look.h"
#include "game/state/widgets/count_down_time_ad_comp.h"

namespace Game {

struct FemaleLeadViewController : UIController {
  Handle<Button> exitButton, showConversationButton;
  Handle<SkeletonGraphic> figure;
  Handle<Text> femaleName, desc;
  Handle<ProgressBar> favorabilitySlider;
  std::vector<Handle<Text>> thresholds;  // of the stages from 1 on
  std::vector<Handle<FemaleHead>> slots;
  Handle<SpeechBubble> conversation;
  Handle<CountDownTimeAdComp> countDownTimeAdComp;
  Handle<UIFemaleLeadShowInfo> uiFemaleLeadShowInfo;
  MORVATH_COMPONENT(UIController, exitButton, showConversationButton, figure, femaleName, desc, favorabilitySlider,
                    thresholds, slots, conversation, countDownTimeAdComp, uiFemaleLeadShowInfo)
};

class FemaleLeadView : public View<FemaleLeadViewController> {
  void OnCreate() override;
  void OnShow() override;

  void Select(int partnerID);
  void ShowSlots();
  void ShowThresholds();
  void ShowFavour();
  void GiveReward();

  size_t lastADContentsIndex_ = 0;
};

}  // namespace Game

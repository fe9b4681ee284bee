// Where the partners are courted between lives: one at a time, with her favour, her stages, her words and her gifts.
#pragma once

#include "game/companions/partner/favour_bar.h"
#include "game/companions/partner/partner_heads.h"
#include "game/companions/partner/partner_look.h"
#include "game/companions/partner/partner_system.h"

namespace Engine {
class AudioSource;
}

namespace Game {

struct PartnerViewController : UIController {
  Handle<Button> exitButton, nvZhuFigureButton, RelicBtn;
  Handle<Text> partnerName, NvZhuDsc;
  Handle<SkeletonGraphic> nvZhu;
  // Hearts: at every gift, at a new stage, and two more as a gift is held longer.
  Handle<SkeletonGraphic> SkeletonAnim, SkeletonAnimBig, SkeletonAnim1, SkeletonAnim2;
  Handle<SpeechBubble> conversation;
  Handle<FavourBar> favourBar;
  Handle<RecyclingList> partnerEffectListAdapter, GiftsScrollView;
  Handle<PartnerHeadRow> headRow;
  Handle<RedPointHelper> GiftRedPoint, RelicRedPoint;
  MORVATH_COMPONENT(UIController, exitButton, nvZhuFigureButton, RelicBtn, partnerName, NvZhuDsc, nvZhu, SkeletonAnim,
                    SkeletonAnimBig, SkeletonAnim1, SkeletonAnim2, conversation, favourBar, partnerEffectListAdapter,
                    GiftsScrollView, headRow, GiftRedPoint, RelicRedPoint)
};

class PartnerView : public View<PartnerViewController> {
 public:
  int PartnerID() const { return partnerID_; }
  void SetPartnerID(int partnerID);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;

  const PartnerDefine& Stage() const;
  void RefreshHumanImage();
  void RefreshPartnerFavorability();
  void ShowEffect();
  void OnClickRelicBtn();

  void ShowGifts(std::vector<GiftData> gifts);
  void OnGiftGiven(bool isHeld);

  const PartnerDefine& SpeakingStage() const;
  void OnOpenConversationClick();
  Routine PlayPartnerAudio(std::string clip);
  void StopPartnerAudio();

  int partnerID_ = 0;
  std::vector<GiftData> gifts_;  // as listed
  double givingTime_ = 0;        // the frames in which a hold gave a gift, summed
  Handle<AudioSource> voice_;
  int voiceTurn_ = 0;  // tells a voice that loads late that it is no longer wanted
};

}  // namespace Game

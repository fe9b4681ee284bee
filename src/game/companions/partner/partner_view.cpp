/*
 * Shows one partner at a time and redraws her as gifts raise her favour. SetPartnerID is the hub:
 * it stores the id that the other methods read, makes her the current partner of PartnerSystem and
 * refills the screen. While the view is shown, the model's events refresh her favour or celebrate
 * a new stage, and OnGiftGiven answers each gift with hearts and, if the offer has changed, a new
 * list. A single voice plays at a time, with voiceTurn_ settling which clip is still wanted.
 */
#include "game/companions/partner/partner_view.h"

#include "config/config_manager.h"
#include "game/companions/partner/gift_cell.h"
#include "game/companions/partner/stage_effect_row.h"
#include "game/companions/relic/relic_view.h"
#include "game/progression/red_dots/red_dot_events.h"
#include "ui/audio/audio_manager.h"

namespace Game {
namespace {

void AnnouncePage(int firstIndex) {
  SendEvent(PartnerDirectionEvent{firstIndex});
}

// The count is left out on purpose of the comparison: going from five of a gift to four is still
// the same offer.
bool IsSameOffer(const GiftData& a, const GiftData& b) {
  return a.giftID == b.giftID && a.isDouble == b.isDouble;
}

}  // namespace

void PartnerView::OnCreate() {
  OnClick(ui->nvZhuFigureButton, &PartnerView::OnOpenConversationClick);
  OnClick(ui->RelicBtn, &PartnerView::OnClickRelicBtn);
  ui->headRow->onChoose = {this, &PartnerView::SetPartnerID};
  ui->headRow->onPage = &AnnouncePage;
  AnnouncePage(0);
}

void PartnerView::OnShow() {
  PartnerModel& model = GetModel<PartnerModel>();
  model.RefreshFavorability.Add(WhileShown(&PartnerView::RefreshPartnerFavorability));
  model.StageRose.Add(WhileShown(&PartnerView::ShowEffect));
  // partnerID_ starts at 0, so a partner has to be chosen here before Stage or anything built on
  // it is used.
  SetPartnerID(ConfigManager::Constants().FriendViewSort.at(0));
  ui->headRow->ScrollTo(ui->headRow->FirstIndex());
}

void PartnerView::OnClose() {
  StopPartnerAudio();
  GetModel<PartnerModel>().SaveData();
}

void PartnerView::SetPartnerID(int partnerID) {
  partnerID_ = partnerID;
  PartnerSystem& partners = GetSystem<PartnerSystem>();
  // This comes before GetCurPartnerGifts below, which marks favourites for the system's current
  // partner and not for an id passed to it.
  partners.SetCurPartner(partnerID);
  ui->conversation->SetActive(false);
  StopPartnerAudio();

  ui->partnerName->SetText(Stage().Name);
  ui->NvZhuDsc->SetText(DescriptionOf(*GetModel<PartnerModel>().partnerDefines.at(partnerID).front()));
  RefreshHumanImage();
  RefreshPartnerFavorability();
  ShowGifts(partners.GetCurPartnerGifts());
  ui->headRow->SetItems(ConfigManager::Constants().FriendViewSort, partnerID);
  ui->GiftRedPoint->HandAddRegister(RedDotConst::PartnerGiftPath(partnerID));
  ui->RelicRedPoint->HandAddRegister(RedDotConst::PartnerRelicPath(partnerID));
}

const PartnerDefine& PartnerView::Stage() const {
  return *GetModel<PartnerModel>().GetCurPartnerDefineByPartnerID(partnerID_);
}

void PartnerView::RefreshHumanImage() {
  const PartnerDefine& stage = Stage();
  ShowFigure(ui->nvZhu, stage, stage.Pos, stage.Scale);
  for (const auto& hearts : {ui->SkeletonAnim, ui->SkeletonAnimBig, ui->SkeletonAnim1, ui->SkeletonAnim2}) {
    hearts->SetData(stage.Sex == 1 ? "JiBan-Love_Anim" : "JiBan-Love1_Anim");
    // All four are hidden after the change of data, so that no heart from the partner shown before
    // is left on screen.
    hearts->SetActive(false);
  }
  Flutter(ui->SkeletonAnim);
}

void PartnerView::RefreshPartnerFavorability() {
  ui->favourBar->Show(partnerID_);
  // The model brings the show flags of the rows up to date before it returns them, and each list
  // row then colours itself by those flags.
  ui->partnerEffectListAdapter->SetItems<UIFemaleInfoDefineShow>(
      GetModel<PartnerModel>().SetPartnerEfffectDesByPartnerID(partnerID_));
}

void PartnerView::ShowEffect() {
  ui->SkeletonAnimBig->PlayOnceAndHide("Love2");
  PlaySound("SFX/Love Up.mp3");
  ui->conversation->SayOneOf(Stage().Conversations);
}

void PartnerView::OnClickRelicBtn() {
  const Relic* relic = GetSystem<PartnerSystem>().GetRelicByPartnerId(partnerID_);
  // A partner without a relic row still has a Relic object, so a null test alone would open an
  // empty relic screen for her.
  if (!relic || !relic->RelicCfg()) return ShowToast("敬请期待");
  StopPartnerAudio();
  OpenView<RelicView>(RelicViewParam{.PartnerId = partnerID_});
}

void PartnerView::ShowGifts(std::vector<GiftData> gifts) {
  // The list is kept as shown, for OnGiftGiven to compare with the next offer.
  gifts_ = std::move(gifts);
  ui->GiftsScrollView->SetItems<GiftItemHolder>(gifts_, [this](GiftItemHolder& cell, const GiftData& gift) {
    cell.Fill(gift, {this, &PartnerView::OnGiftGiven});
  });
}

void PartnerView::OnGiftGiven(bool isHeld) {
  constexpr double kMoreHeartsAfter = 0.2;
  constexpr double kMostHeartsAfter = 0.5;
  // A gift that is not part of a hold starts again from 0. With frames of 0.15 seconds, held gifts
  // bring the sum to 0.15, 0.30, 0.45 and 0.60, so the second heart joins at 0.30 and the third at
  // 0.60.
  givingTime_ = isHeld ? givingTime_ + Time::Delta() : 0;
  Flutter(ui->SkeletonAnim);
  if (givingTime_ > kMoreHeartsAfter) Flutter(ui->SkeletonAnim1);
  if (givingTime_ > kMostHeartsAfter) Flutter(ui->SkeletonAnim2);

  // Listing them again ends a hold, so that waits until a gift has run out or a new stage has other favourites.
  std::vector<GiftData> gifts = GetSystem<PartnerSystem>().GetCurPartnerGifts();
  if (std::ranges::equal(gifts, gifts_, &IsSameOffer)) return;
  givingTime_ = 0;
  ShowGifts(std::move(gifts));
}

// The latest stage reached that describes an effect; failing that, her first.
const PartnerDefine& PartnerView::SpeakingStage() const {
  const PartnerRows& stages = GetModel<PartnerModel>().partnerDefines.at(partnerID_);
  // If she is in stage 3 and only rows 0 and 1 describe an effect, this walks 3, 2, 1 and stops.
  // Row 0 is taken untested, which also ends the walk.
  int stage = Stage().Stage;
  while (stage > 0 && stages[stage]->FavorabilityAttrDescription.empty()) --stage;
  return *stages[stage];
}

void PartnerView::OnOpenConversationClick() {
  const PartnerDefine& stage = SpeakingStage();
  const std::optional<size_t> line = ui->conversation->SayOneOf(stage.Conversations);
  // Clips match lines by index. A line beyond the end of the clips, or with an empty clip name, is
  // shown without a voice.
  if (!line || *line >= stage.AudioSources.size() || stage.AudioSources[*line].empty()) return;
  StartWhileShown(PlayPartnerAudio(stage.AudioSources[*line]));
}

// The clip name is taken by value, so that the routine owns it across the wait. The turn is noted
// after StopPartnerAudio has raised it; if it was 5 and another stop makes it 6 during loading,
// the voice that arrives late is stopped at once instead of being stored.
Routine PartnerView::PlayPartnerAudio(std::string clip) {
  StopPartnerAudio();
  const int turn = voiceTurn_;
  const Handle<AudioSource> voice = co_await AudioManager::Instance()->PlayOneShot(std::move(clip));
  if (turn == voiceTurn_) {
    voice_ = voice;
  } else if (voice) {
    AudioManager::Instance()->StopSFX(voice);
  }
}

void PartnerView::StopPartnerAudio() {
  // The turn rises even when voice_ is empty, since a clip may still be loading.
  ++voiceTurn_;
  if (voice_) AudioManager::Instance()->StopSFX(std::exchange(voice_, nullptr));
}

}  // namespace Game

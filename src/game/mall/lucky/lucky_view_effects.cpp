/*
 * Plays the draw effects of LuckyView and opens the result screen once they finish. After
 * BindEffects has connected the skeletons, control runs through their callbacks: a flash's event
 * shows a box, and a completed skeleton leads to PlayEndAction. Flashes and boxes of the one- and
 * ten-draw take their look from the system's temporary picks, so those must hold the draw's result
 * before an effect starts.
 */
#include "game/mall/lucky/lucky_much_result_view.h"
#include "game/mall/lucky/lucky_result_view.h"
#include "game/mall/lucky/lucky_view.h"
#include "ui/audio/audio_manager.h"

namespace Game {
namespace {

// A flash raises it at the moment it strikes.
constexpr std::string_view kBoxEvent = "baoxiang";

struct Look {
  std::string_view flash, box;
};

// An index past the picks falls back to quality B, and so to the default look, instead of reading
// beyond the list.
Look LookOfEntry(size_t index) {
  const LuckySystem::Picks& picks = GetSystem<LuckySystem>().TempRewardInfo();
  switch (index < picks.size() ? picks[index].ItemID_Ref->Quality : cfg::TypeQuality::B) {
    case cfg::TypeQuality::A:
      return {"flash2", "lv3"};
    case cfg::TypeQuality::S:
      return {"flash4", "lv2"};
    case cfg::TypeQuality::SS:
      return {"flash3", "lv4"};
    default:
      return {"flash1", "lv1"};
  }
}

void ShowBox(Handle<SkeletonGraphic> box, size_t entry) {
  box->SetActive(true);
  box->Play(LookOfEntry(entry).box, true);
}

}  // namespace

void LuckyView::BindEffects() {
  ui->oneFlashSkeleton->onEvent.Add(WhileAlive(&LuckyView::HandleOneBoxEvent));
  for (const auto& flash : ui->tenSkeletons) flash->onEvent.Add(WhileAlive(&LuckyView::HandleTenBoxEvent));
  ui->oneFlashSkeleton->onComplete.Add(WhileAlive([this] { PlayEndAction(false); }));
  // The flashes of tenSkeletons get no completion handler here; this one skeleton decides when a
  // ten-draw is over.
  ui->tenLastSkeletons->onComplete.Add(WhileAlive([this] { PlayEndAction(false); }));
  ui->hundredFlashSkeleton->onComplete.Add(WhileAlive([this] { PlayEndAction(true); }));
}

// Either way the stage is cleared.
void LuckyView::SetAnimating(bool isAnimating) {
  isAnimating_ = isAnimating;
  ui->topParent->SetActive(!isAnimating);
  ui->bottomParent->SetActive(!isAnimating);
  for (const auto& effect : {ui->oneBoxSkeleton, ui->oneFlashSkeleton, ui->hundredFlashSkeleton}) {
    effect->SetActive(false);
  }
  for (const auto& box : ui->tenBoxs) box->SetActive(false);
  for (const auto& flash : ui->tenSkeletons) flash->SetActive(false);
}

void LuckyView::PlayOneDrawEff() {
  ui->oneFlashSkeleton->PlayOnceAndHide(LookOfEntry(0).flash);
  PlaySound("SFX/Flash.mp3");
}

void LuckyView::PlayTenDrawEff() {
  // Reset before the first wave, because each strike advances it; left at the end of the last
  // draw, it would keep every box hidden.
  curTenBoxIndex_ = 0;
  StartWhileShown(PlayWaves());
}

Routine LuckyView::PlayWaves() {
  // Entries 0-1, 2-5, 6-7 and 8-9, so the last wave starts 0.6 seconds after the first.
  constexpr size_t kFlashesPerWave[] = {2, 4, 2, 2};
  constexpr double kWaveSeconds = 0.2;
  size_t next = 0;
  for (const size_t flashes : kFlashesPerWave) {
    for (const size_t end = std::min(next + flashes, ui->tenSkeletons.size()); next < end; ++next) {
      ui->tenSkeletons[next]->PlayOnceAndHide(LookOfEntry(next).flash);
      PlaySound("SFX/Flash 2.mp3");
    }
    co_await WaitForSeconds(kWaveSeconds);
  }
}

void LuckyView::PlayHundredDrawEff() {
  ui->hundredFlashSkeleton->PlayOnceAndHide("flash2");
  PlaySound("SFX/thunder100.mp3");
}

void LuckyView::HandleOneBoxEvent(const std::string& event) {
  if (event == kBoxEvent) ShowBox(ui->oneBoxSkeleton, 0);
}

void LuckyView::HandleTenBoxEvent(const std::string& event) {
  // Boxes appear in the order of the strikes, whichever flash raised them, and strikes beyond the
  // last box are ignored.
  if (event != kBoxEvent || curTenBoxIndex_ >= ui->tenBoxs.size()) return;
  ShowBox(ui->tenBoxs[curTenBoxIndex_], curTenBoxIndex_);
  ++curTenBoxIndex_;
}

void LuckyView::PlayEndAction(bool isHundred) {
  // Clears the boxes and brings the two parents back before the result screen opens.
  SetAnimating(false);
  RefreshUI();
  if (isHundred) {
    OpenView<LuckyMuchResultView>();
  } else {
    OpenView<LuckyResultView>();
  }
}

}  // namespace Game

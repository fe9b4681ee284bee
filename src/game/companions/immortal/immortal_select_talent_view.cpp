#include "game/companions/immortal/immortal_select_talent_view.h"

#include "game/companions/immortal/immortal_select_view.h"
#include "game/companions/immortal/immortal_system.h"
#include "platform/sdk_helper.h"
#include "storage/storage_manager.h"
#include "ui/audio/audio_manager.h"

namespace Game {

void ImmortalSelectTalentView::OnCreate() {
  OnClick(ui->refreshButton, &ImmortalSelectTalentView::OnAdvanceButtonClick);
  OnClick(ui->selectTalentButton, &ImmortalSelectTalentView::OnSelectTalentClick);
}

void ImmortalSelectTalentView::OnShow() {
  // The ids of the second immortal's stages follow those of the first.
  constexpr int kStagesEach = 9;
  const ImmortalCfg& stage = *Param().immortalCfg;
  ui->lv->SetText("Lv.{}", stage.ID > kStagesEach ? stage.ID - kStagesEach : stage.ID);
  ShowImmortal(ui->pet, stage);
  PlaySound("SFX/Pet Up.mp3");
  Offer(Param().talentID);
}

void ImmortalSelectTalentView::Offer(int talentID) {
  talentID_ = talentID;
  ui->talentAttrDes->SetText(ColoredTalentEffect(talentID));
  ui->ADimage->SetActive(GetModel<ImmortalModel>().isWatchAD == 0);
}

void ImmortalSelectTalentView::OnAdvanceButtonClick() {
  const ImmortalModel& model = GetModel<ImmortalModel>();
  if (model.isWatchAD <= 0) {
    SDKHelper::WatchRewardAd(WhileAlive(&ImmortalSelectTalentView::GetReward), 1, "广告点4", true);
  } else if (model.isRefreTalent > 0) {
    GetReward();
  } else {
    ShowToast("刷新次数已达上限");
  }
}

void ImmortalSelectTalentView::GetReward() {
  ++GetModel<ImmortalModel>().isWatchAD;
  StartWhileShown(OfferOnceKept(GetSystem<ImmortalSystem>().RefreshOffer(talentID_)));
}

// The new offer, the refresh used and what paid for it are on the disk before the screen shows it; until then the
// offer shown is the one taken.
Routine ImmortalSelectTalentView::OfferOnceKept(int talentID) {
  co_await StorageManager::Keep();
  ui->petRefresh->PlayOnceAndHide("animation");
  Offer(talentID);
}

void ImmortalSelectTalentView::OnSelectTalentClick() {
  if (!IsOpen()) return;
  GetModel<ImmortalModel>().isRefreTalent = 1;
  GetSystem<ImmortalSystem>().AddTalentToUserDataManager(talentID_);
}

}  // namespace Game

/*
 * Lists the daily treasures with buttons to claim or preview them. The list is read from the
 * system at each showing and again after each DovOrozOvoTreasureEvent, which GetReward sends, so a
 * claim needs no redraw of its own here. The claim buttons carry the difficulty to be paid, while
 * the preview button carries the treasure's id.
 */
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_treasure_view.h"

#include "config/config_manager.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_treasure_items_view.h"
#include "game/state/static_helper.h"

namespace Game {

void MazeTreasureGridItemHolder::UpdateViews(const DovOrozOvoTreasureGridItem& treasure) {
  const bool canGet = treasure.Status == DovOrozOvoRewardStatus::CanGet;
  const bool hasGot = treasure.Status == DovOrozOvoRewardStatus::HasGet;
  TreasureTitleText->SetText(treasure.TreasureTitle);
  ClaimedCover->SetActive(hasGot);
  // A treasure that is not yet open keeps its button, with the other sprite, so that a tap can
  // explain why with a toast.
  GetButton->SetActive(!hasGot);
  GetButton->GetComponent<Image>()->SetSpriteAt(canGet ? "CommonAtlas/Anniu_8_1" : "CommonAtlas/Anniu_8_2");
  GetText->SetText(canGet ? "领取" : "<color=#dd2928>尚未通关</color>");
  // No voucher pays for the double claim, so it could do nothing while advertisements are not free.
  WatchAdGetButton->SetActive(canGet && StaticHelper::BFreeAD());

  // Copied for the callbacks, which run long after the reference has ended. It is 0 when nothing
  // is open, but then canGet is false and neither claim goes out.
  const int level = treasure.MaxRewardLevel;
  GetButton->onClick.Set([canGet, level] {
    if (canGet) {
      GetSystem<DovOrozOvoSystem>().GetReward(level, false);
    } else {
      ShowToast("尚未通关");
    }
  });
  // The true asks for the doubled reward.
  WatchAdGetButton->onClick.Set([level] { GetSystem<DovOrozOvoSystem>().WatchAdGetReward(level, true); });
  PreviewButton->onClick.Set([id = treasure.TreasureId] {
    ShowRewardPreview(ConfigManager::Tables().DovOrozOvoTreasure.Get(id).DifficultyList, PreviewType::Treasure);
  });
}

void DovOrozOvoTreasureView::OnCreate() {
  OnClick(ui->ExitButton, [this] {
    SendEvent(DovOrozOvoStageEvent{});
    Close();
  });
  OnClick(ui->HintButton,
          [] { ShowMessage({.title = "奖励宝箱说明", .content = ConfigManager::Constants().DovOrozOvoTreasureDesc}); });
}

void DovOrozOvoTreasureView::OnShow() {
  ListenWhileShown<DovOrozOvoTreasureEvent>(&DovOrozOvoTreasureView::ShowTreasure);
  ShowTreasure();
}

void DovOrozOvoTreasureView::ShowTreasure() {
  ui->Treasures->SetItems<MazeTreasureGridItemHolder>(GetSystem<DovOrozOvoSystem>().GetTreasureInfo());
}

}  // namespace Game

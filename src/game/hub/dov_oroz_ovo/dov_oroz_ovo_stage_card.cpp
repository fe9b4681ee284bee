/*
 * Fills a stage's card with its title, treasures and difficulty rows, and animates its height.
 * Show must come first, since RefreshRecords and Toggle read the stage it stores, and that stage
 * must outlive its use here because only the pointer is kept. Toggle flips the state and the
 * button's text at once, then moves the height over the following frames.
 */
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_stage_card.h"

#include <cmath>

#include "config/config_manager.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_system.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_treasure_items_view.h"

namespace Game {
namespace {

// As the template has them.
constexpr float kRowHeight = 138;
constexpr float kRowGap = 6;

constexpr float kFoldSeconds = 0.3F;

}  // namespace

void DovOrozOvoLevelRow::Show(int difficulty) {
  const auto& row = ConfigManager::Tables().DovOrozOvoDifficulty.Get(difficulty);
  const auto& model = GetModel<DovOrozOvoModel>();
  NameText->SetText(row.Name);
  // A difficulty without a record reads as 0, which is shown as "无".
  DailyRecord->SetText(DovOrozOvoSystem::ChangeTextColor(true, model.DailyBestRecordDict.GetOr(difficulty)));
  BestRecord->SetText(DovOrozOvoSystem::ChangeTextColor(false, model.BestRecordDict.GetOr(difficulty)));
  Cost->SetText("{}", row.Cost);
  EntryButton->onClick.Set([difficulty] { GetSystem<DovOrozOvoSystem>().OnEntryButtonClick(difficulty); });
}

void DovOrozOvoStageCard::Show(const cfg::Plot::DovOrozOvoStageCfg* stage) {
  stage_ = stage;
  StageTitleText->SetText(stage->StageName);
  LoadSpriteHelper::LoadSpriteByRes(TitleImage, "CommonAtlas", stage->TitleImage);
  ItemGroup->SetItems<ItemCell>(stage->TreasureItems, [stage](ItemCell& cell, const cfg::item::Simple& item) {
    cell.Show(item.Id);
    // Whichever item is tapped, the preview covers all the difficulties of the stage.
    cell.button->onClick.Set([stage] { ShowRewardPreview(stage->LevelList, PreviewType::Stage); });
  });
  RefreshRecords();
  SetUnfolded(false);
  // Set directly, so a card filled again starts folded without an animation.
  Transform().SetHeight(foldedHeight);
}

void DovOrozOvoStageCard::RefreshRecords() {
  LevelGroup->Fill<DovOrozOvoLevelRow>(stage_->LevelList, &DovOrozOvoLevelRow::Show);
}

void DovOrozOvoStageCard::SetUnfolded(bool isUnfolded) {
  isUnfolded_ = isUnfolded;
  ExpandText->SetText(isUnfolded ? "收起" : "翻阅");
}

// Each frame covers a growing share of the way that is left.
Routine DovOrozOvoStageCard::Toggle() {
  SetUnfolded(!isUnfolded_);
  // Between n rows lie n - 1 gaps: 3 rows take 3 * (138 + 6) - 6 = 426.
  const float rows = static_cast<float>(stage_->LevelList.size()) * (kRowHeight + kRowGap) - kRowGap;
  const float target = foldedHeight + (isUnfolded_ ? rows : 0);
  for (float elapsed = 0; elapsed < kFoldSeconds; elapsed += static_cast<float>(Time::Delta())) {
    // The first pass has a share of 0 and moves nothing; at 0.15 seconds the share is 0.15 / 0.3,
    // half of what is left.
    Transform().SetHeight(std::lerp(Transform().Size().y, target, elapsed / kFoldSeconds));
    co_await WaitForNextFrame();
  }
  // The loop ends before the share reaches 1, so the exact height is set here.
  Transform().SetHeight(target);
}

}  // namespace Game

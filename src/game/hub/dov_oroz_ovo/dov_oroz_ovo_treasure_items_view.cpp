/*
 * Opens a view with one block for each given difficulty, listing what its row pays. The preview
 * type travels in the view's parameter to every block, where it picks the reward list and the
 * suffix of the amounts.
 */
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_treasure_items_view.h"

#include "config/config_manager.h"

namespace Game {

// The list is taken by value and moved into the parameter, so the caller's own list need not
// outlive the view.
Task<> ShowRewardPreview(std::vector<int> difficulties, PreviewType type) {
  co_await OpenView<DovOrozOvoTreasureItemsView>(
      DovOrozOvoTrasureItemsViewParam{.DifficultyList = std::move(difficulties), .Type = type});
}

void DovOrozOvoTreasurePreviewContent::Show(int difficulty, PreviewType type) {
  constexpr size_t kMostInView = 6;
  const auto& row = ConfigManager::Tables().DovOrozOvoDifficulty.Get(difficulty);
  const bool isStage = type == PreviewType::Stage;
  const auto& rewards = isStage ? row.PassReward : row.Reward;
  TitleText->SetText(row.Name);
  // Six rewards count as fitting, so the frame appears from the seventh on.
  ScrollFrame->SetActive(rewards.size() > kMostInView);
  // The best ending multiplies a clear's rewards, hence the plus.
  ItemGroup->SetItems<ItemCell>(rewards, [isStage](ItemCell& cell, const cfg::item::Simple& item) {
    cell.Show(item.Id, fmt::format("{}{}", item.Num, isStage ? "+" : ""));
  });
}

void DovOrozOvoTreasureItemsView::OnShow() {
  ui->Blocks->Fill<DovOrozOvoTreasurePreviewContent>(
      Param().DifficultyList, [this](auto& block, int difficulty) { block.Show(difficulty, Param().Type); });
}

}  // namespace Game

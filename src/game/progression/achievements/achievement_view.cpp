/*
 * Lists the designations and, when opened for choosing, lets an unlocked one be picked. A tap on a
 * cell only changes tempSelectId_ and redraws the list; the choice reaches AchieveSystem when the
 * close button is pressed. Opened for watching, the same cells are filled without a callback.
 */
#include "game/progression/achievements/achievement_view.h"

#include "game/liferun/start/run_start.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/state/static_helper.h"
#include "ui/components/button_effect.h"

namespace Game {

void ItemAchievement::Fill(const AchievementCfg& row, bool isSelected, Action<> onSelect) {
  for (const auto& text : {textName, textCondition, textEffect})
    text->SetColor(row.IsUnlock ? plainColor : lockedColor);
  const std::string color = StaticHelper::GetColorByAchieve(row.Quality);
  textName->SetText(row.IsUnlock ? StringExtension::Coloring(row.Name, color) : row.Name);
  textCondition->SetText("激活条件：{}", row.DescConditon);
  textEffect->SetText("效果：{}", row.DescEffect);
  goSelect->SetActive(isSelected);
  goLock->SetActive(!row.IsUnlock);

  // Read before the move below, which may leave `onSelect` empty.
  const bool canSelect = static_cast<bool>(onSelect);
  GetComponent<ButtonEffect>()->SetEnabled(canSelect);
  GetComponent<Button>()->SetEnabled(canSelect);
  GetComponent<Button>()->onClick.Set(std::move(onSelect));
}

void AchievementView::OnShow() {
  const AchieveSystem::Rows rows = GetSystem<AchieveSystem>().getAchieveList();
  tempSelectId_ = GetModel<AchievementModel>().preSelect;
  ui->textActiveNum->SetText("{}/{}", std::ranges::count_if(rows, &AchievementCfg::IsUnlock), rows.size());
  ui->selectHint->SetActive(IsSelecting());
  ui->scrollview->SetItems<ItemAchievement>(
      rows, [this](ItemAchievement& cell, const AchievementCfg* row) { FillCell(cell, *row); });
}

void AchievementView::FillCell(ItemAchievement& cell, const AchievementCfg& row) {
  if (!IsSelecting() || !row.IsUnlock) return cell.Fill(row, false, nullptr);
  // Captures the id rather than the cell, which the list may reuse for another row.
  cell.Fill(row, row.ID == tempSelectId_, WhileAlive([this, id = row.ID] { SetSelect(id); }));
}

void AchievementView::SetSelect(int id) {
  tempSelectId_ = id;
  // Refilling the cells moves the selection mark from the old pick to the new one.
  ui->scrollview->Refresh();
}

void AchievementView::OnButtonCloseClick() {
  if (IsSelecting()) {
    // 0 means that nothing is worn or picked, so there is no row to pass on.
    if (tempSelectId_ != 0) GetSystem<AchieveSystem>().WearDesignation(tempSelectId_);
    RefreshAssignAttrAchieve();
  }
  Close();
}

}  // namespace Game

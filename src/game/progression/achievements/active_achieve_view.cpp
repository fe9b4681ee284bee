/*
 * Fills the popup for one achievement with its icon, its coloured name and, if the row grants one,
 * its designation.
 */
#include "game/progression/achievements/active_achieve_view.h"

#include "config/config_manager.h"
#include "game/state/static_helper.h"

namespace Game {

void ActiveAchieveView::OnShow() {
  using StringExtension::Coloring;
  if (!TryParam()) return;
  const auto& row = ConfigManager::Tables().Achievement.Get(Param().achieveID);
  std::string designation;
  // For a row without one, `designation` stays empty and the message ends after its line break.
  if (row.IsHave == 1 && !row.Name.empty()) {
    designation =
        fmt::format("该成就激活{}称号", Coloring(row.Name, ColorString::GetColorStringByQuality(row.Quality)));
  }
  const std::string name = Coloring(row.AchievementName, StaticHelper::GetColorByAchieve(row.Quality));
  ui->textContent->SetText("恭喜获得{}成就\n{}", name, designation);
  LoadSpriteHelper::LoadSpriteByRes(ui->Icon, "AchievementAtlas", row.IconRes);
}

}  // namespace Game

/*
 * Fills the achievement book from AchieveSystem's rows. OnCreate wires the watch button and makes
 * ShowTab the tab bar's handler; OnShow then writes the counts and the prestige and selects the
 * first tab. ShowTab gives one group's rows to the list, whose cells style themselves by whether
 * their row is unlocked.
 */
#include "game/progression/achievements/achievement_main_view.h"

#include "framework/utils/time_util.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/progression/progression_screens.h"
#include "game/state/static_helper.h"

namespace Game {

void AchievementViewItem::UpdateViews(const AchievementCfg* row) {
  const bool isUnlocked = row->IsUnlock;
  // Locked rows keep the bare text, since a quality colour inside it would override the locked
  // tone set below.
  const auto tinted = [isUnlocked](const std::string& text, const std::string& color) {
    return isUnlocked ? StringExtension::Coloring(text, color) : text;
  };
  for (const auto& text : {titleName, title, attrText}) text->SetColor(isUnlocked ? labelColor : lockedColor);
  for (const auto& text : {content, statusNum, statusTime}) text->SetColor(isUnlocked ? plainColor : lockedColor);

  LoadSpriteHelper::LoadSpriteByRes(Icon, "AchievementAtlas", row->IconRes);
  Icon->SetGrey(!isUnlocked);
  const std::string color = StaticHelper::GetColorByAchieve(row->Quality);
  titleName->SetText(tinted(row->AchievementName, color));
  content->SetText(row->DescAchievent);
  statusNum->SetText(row->PrestigePoints);

  title->SetActive(row->IsHave == 1);
  title->SetText("获得称号:{}", tinted(row->Name, color));
  attrText->SetActive(!row->CumulativeEffect.empty());
  attrText->SetText("属性加成：{}", tinted(row->DescEffect, ColorString::GetColorStringByQuality(row->Quality)));

  // An unlocked row can lack a time, because the archive and the times are separate records; the
  // date is then hidden and its old text left alone.
  const double* time = GetModel<AchievementModel>().AchieveDict.TryGet(row->ID);
  statusTime->SetActive(isUnlocked && time);
  if (!time) return;
  // The date is taken in UTC, so near midnight it can differ from the player's local day.
  const DateTime date = TimeUtil::ToUtcDateTime(*time);
  statusTime->SetText("{}/{}/{}", date.Year(), date.Month(), date.Day());
}

void AchievementMainView::OnCreate() {
  OnClick(ui->watchBtn, [] { OpenView<AchievementView>(AchievementViewParam{.iType = AchievementViewParam::kWatch}); });
  ui->tabContent->onSelect.Set(WhileAlive(&AchievementMainView::ShowTab));
}

void AchievementMainView::OnShow() {
  const auto& system = GetSystem<AchieveSystem>();
  for (int group = 1; const Handle<Text>& count : ui->tabCounts) {
    // `group` advances with the labels, so the first label counts group 1 and the third group 3.
    const AchieveSystem::Rows rows = system.getListByType(group++);
    count->SetText("【{}/{}】", std::ranges::count_if(rows, &AchievementCfg::IsUnlock), rows.size());
  }
  ui->prestigeNum->SetText(system.getPrestigeNum());
  ui->tabContent->Select(0);
}

void AchievementMainView::ShowTab(int tab) {
  const auto& system = GetSystem<AchieveSystem>();
  const int group = tab + 1;
  system.MarkGroupSeen(group);
  for (int i = 0; const Handle<Text>& count : ui->tabCounts) {
    count->SetColor(i++ == tab ? ui->chosenCountColor : ui->otherCountColor);
  }
  ui->scrollView->SetItems<AchievementViewItem>(system.getListByType(group));
  // All tabs share this one list, so a newly chosen group has to be brought back to its top.
  ui->scrollView->ScrollTo(0);
}

}  // namespace Game

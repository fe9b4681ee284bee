/*
 * Fills one row of the stage list from a partner's table row and two flags, one for favour and one
 * for plots. UpdateViews passes the row's own flags, and each text, title and lock then follows
 * the flag, or the pair of flags, that it depends on.
 */
#include "game/companions/partner/stage_effect_row.h"

namespace Game {

void UIFemaleInfoDefineShow::UpdateShowInfo(const PartnerDefine& stage, bool hasFavour, bool hasSeenPlots) {
  const auto titleColor = [this](bool isOn) { return isOn ? buleColor : falseColor; };
  const auto write = [this](Handle<Text> text, std::string_view content, bool isOn) {
    text->SetText(content);
    text->SetColor(isOn ? trueColor : falseColor);
  };

  heartText->SetText(stage.StageName);
  heartText->SetColor(titleColor(hasFavour));
  heart->SetColor(titleColor(hasFavour));
  favorabilityTitle->SetColor(titleColor(hasFavour));
  write(favorabilityGains, stage.FavorabilityAttrDescription, hasFavour);

  const std::string& second = stage.SecondPredicationDescription;
  // With favour reached but plots unseen, this title and the first condition are lit, while the
  // second condition and the plot gains stay grey.
  conditionTitle->SetColor(titleColor(hasFavour || hasSeenPlots));
  write(condition1, "1." + stage.FirstPredicationDescription, hasFavour);
  // A blank second condition gets no number, so no bare "2." appears.
  write(condition2, StringExtension::IsNullOrEmptyOrWhiteSpace(second) ? second : "2." + second, hasSeenPlots);
  secondCondition->SetActive(!second.empty());
  lock1->SetActive(!hasFavour);
  lock2->SetActive(!hasSeenPlots);

  plotGainsTitle->SetColor(titleColor(hasFavour && hasSeenPlots));
  write(plotGains, stage.PlotAttrDescription, hasFavour && hasSeenPlots);
}

}  // namespace Game

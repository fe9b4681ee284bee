/*
 * Draws a partner's favour on one scale: the slider and the marks are placed by their share of
 * what all her stages need together. The text, by contrast, shows the favour within the current
 * stage.
 */
#include "game/companions/partner/favour_bar.h"

#include "engine/format/number_format.h"
#include "game/companions/partner/partner_system.h"

namespace Game {

void FavourBar::Show(int partnerID) {
  constexpr float kLength = 1000;
  const PartnerModel& model = GetModel<PartnerModel>();
  const auto total = static_cast<float>(model.GetTotalFavorabilityNeed(partnerID));
  // A total of 0 gives a share of 0 instead of a division by zero.
  const auto shareOf = [total](float favour) { return total > 0 ? favour / total : 0; };

  const auto [have, need] = GetSystem<PartnerSystem>().GetFavorabilityByID(partnerID);
  favorabilityText->SetText(need == 0 ? "已满级" : fmt::format("{}/{}", have, need));
  favorabilitytitle->SetActive(need != 0);
  favorabilitySlider->SetValue(shareOf(static_cast<float>(model.partnerFavorability.at(partnerID))));

  float before = 0;
  marks->Fill<FavourMark>(model.partnerDefines.at(partnerID), [&](FavourMark& mark, const PartnerDefine* stage) {
    mark.stageText->SetText(stage->StageName);
    mark.percentText->SetText("{}%", FormatNumber(shareOf(before) * 100));
    mark.Transform().SetAnchoredPosition({shareOf(before) * kLength, 0});
    // Added after the mark is placed, so that each stands where its stage begins: needs of 100 and
    // 300 put the marks at 0 and 250.
    before += static_cast<float>(stage->PredicateFavorability);
  });
}

}  // namespace Game

/*
 * Shows one lead at a time and lets the player raise her favour. Select makes a partner current in
 * the PartnerManager and redraws what depends on her; the other methods read her back through
 * Current. The index of the prompt shown is kept between Select and GiveReward, so that her answer
 * matches it.
 */
#include "game/companions/female_lead/female_lead_view.h"

#include "game/state/life/global_user_data.h"

namespace Game {
namespace {

const Partner& Current() {
  return PartnerManager::Instance().currPartner();
}

}  // namespace

void FemaleLeadView::OnCreate() {
  // The lead is read at the click, so the words follow whoever is selected and the stage she has
  // reached by then.
  OnClick(ui->showConversationButton, [this] { ui->conversation->SayOneOf(Current().Stage().Conversations); });
}

void FemaleLeadView::OnShow() {
  ui->countDownTimeAdComp->Initilize(
      WhileShown(&FemaleLeadView::GiveReward), [] { return PartnerManager::Instance().SecondsToNextReward(); }, "", "");
  // A lead must be selected before the thresholds are drawn, since those are read from the current
  // one.
  Select(GetModel<PartnerModel>().PartnerIds().at(0));
  ShowThresholds();
}

void FemaleLeadView::Select(int partnerID) {
  PartnerManager::Instance().curPartnerID = partnerID;
  const PartnerDefine& stage = Current().Stage();
  ui->conversation->SetActive(false);
  ShowFigure(ui->figure, stage);
  ui->femaleName->SetText(Current().stages.front()->Name);
  ui->desc->SetText(DescriptionOf(*Current().stages.front()));
  ShowSlots();
  ShowFavour();

  // One of the stage's prompts is picked, and its index kept for the answer in GiveReward.
  lastADContentsIndex_ = Looks().Index(stage.ADContents.size());
  ui->countDownTimeAdComp->SetShowText(stage.ADContents.empty() ? "" : stage.ADContents[lastADContentsIndex_],
                                       fmt::format("好感度+{}", GlobalUserData::addFemaleFavorabilityReward));
}

// Slots are filled in table order. With three slots and two partners, the third only shows a toast
// when clicked. The id is captured by value, as the loop's own is gone by the time of a click.
void FemaleLeadView::ShowSlots() {
  const PartnerManager& manager = PartnerManager::Instance();
  auto partner = manager.partnerInfos.begin();
  for (const Handle<FemaleHead>& slot : ui->slots) {
    if (partner == manager.partnerInfos.end()) {
      OnClick(slot->btn, [] { ShowToast("敬请期待"); });
      continue;
    }
    const auto& [id, info] = *partner++;
    slot->Show(*info.stages.front(), id == manager.curPartnerID, [this, id] { Select(id); });
  }
}

void FemaleLeadView::ShowThresholds() {
  constexpr std::array kNames{"认识", "熟悉", "知己", "亲密"};
  const PartnerRows& stages = Current().stages;
  // Text i belongs to stage i + 1, as the first stage has no threshold text. With five stages, i
  // runs from 0 to 3; with one stage, not at all. A row whose need is 0 leaves its text as it was.
  for (size_t i = 0; i < std::min({kNames.size(), ui->thresholds.size(), stages.size() - 1}); ++i) {
    if (const int need = stages[i + 1]->PredicateFavorability) ui->thresholds[i]->SetText("{}（{}）", kNames[i], need);
  }
}

void FemaleLeadView::ShowFavour() {
  ui->favorabilitySlider->SetProgress(Current().favorability, PartnerManager::totalFavorability);
  ui->uiFemaleLeadShowInfo->SetDefines(Current());
}

void FemaleLeadView::GiveReward() {
  // Taken before the reward, which may lift her to a higher stage: the answer has to come from the
  // stage whose prompt was on show. A prompt without an answer at its index is met with silence.
  const std::vector<std::string>& answers = Current().Stage().ADConversations;
  PartnerManager::Instance().GiveReward();
  if (lastADContentsIndex_ < answers.size()) ui->conversation->Say(answers[lastADContentsIndex_]);
  ShowFavour();
}

}  // namespace Game

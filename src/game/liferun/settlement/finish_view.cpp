/*
 * Settles the life that has just ended and shows how it went. OnShow gets a Settlement from
 * SettlementSystem, and its flags decide which ending, texts and rewards appear. Both buttons end
 * in Rebirth: one with a factor of 1, the other with the system's multiplier after a rewarded ad.
 */
#include "game/liferun/settlement/finish_view.h"

#include "config/config_manager.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"
#include "game/liferun/settlement/judgement.h"
#include "game/liferun/settlement/settlement_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"
#include "platform/sdk_helper.h"

namespace Game {
namespace {

// In the order of the radar's axes.
constexpr std::array kGradedAttrs{AttrType::ZH, AttrType::QY, AttrType::JJ, AttrType::ML,
                                  AttrType::FK, AttrType::WK, AttrType::TZ, AttrType::XW};

// Null is the usual answer: artwork needs a successful PlotType4 run, a last plot, endings for the
// difficulty and an entry for that very plot. ShowEnding then falls back to the character's common
// picture.
const cfg::EndingArtwork* FindEndingArtwork(const Settlement& settlement) {
  const PlotDefine* last = PlotManager::Instance().CurPlotDefine();
  if (settlement.plotType != PLOTTYPE::PlotType4 || !settlement.isSucc || !last) return nullptr;
  const auto* endings = ConfigManager::Tables().DovOrozOvoEnding.GetOrDefault(GetModel<DovOrozOvoModel>().Difficulty);
  return endings ? cfg::FindBy(endings->EndingArtworks, &cfg::EndingArtwork::PlotId, last->ID) : nullptr;
}

}  // namespace

void FinishView::OnCreate() {
  OnClick(ui->buttonOnce, [] { GetSystem<SettlementSystem>().Rebirth(1); });
  OnClick(ui->buttonThreeTimes, &FinishView::OnButtonThreeTimesClick);
}

void FinishView::OnShow() {
  // Has to come first, since ShowRewards asks the system itself for the rewards and the multiplier
  // of this settlement.
  const Settlement& settlement = GetSystem<SettlementSystem>().Settle(Param().isSucc);
  ShowEnding(settlement);
  ui->bgAttrObj->SetActive(settlement.IsWholeLife());
  ShowGrades();
  ShowRewards(settlement);
}

void FinishView::ShowEnding(const Settlement& settlement) {
  const cfg::EndingArtwork* artwork = FindEndingArtwork(settlement);
  ui->eventPicture->SetSpriteAt(artwork ? "CommonAtlas/" + artwork->ArtworkPath
                                        : StaticHelper::CombineCharacterPath("Shijian_1_1"));
  ui->goRootSucc->SetActive(settlement.isSucc);
  ui->goRootDead->SetActive(!settlement.isSucc);

  ui->textDeadDesc->GetObject().SetActive(settlement.IsWholeLife());
  const char* how = Param().isDeadNatual ? "你已寿终正寝，" : "很不幸你已进入轮回！";
  // A locked life overrides both texts above, whatever isDeadNatual says, and isTooLong tells its
  // two causes apart.
  if (settlement.isLocked)
    how = Param().isTooLong ? "这一年的际遇拖得太久，迟迟不得脱身，只得就此了结。" : "此生际遇周而复始，只得就此了结。";
  ui->textDeadDesc->SetText("{}享年: {}", how, CurrentLife().LifeCurr());
  // What follows is the text for clearing a mode, which a whole life does not have.
  if (settlement.IsWholeLife()) return;
  ui->textSuccDesc->SetText(settlement.wasClearedBefore ? "恭喜通关,奖励已获取过，已达最高层" : "恭喜通关");
}

void FinishView::ShowGrades() {
  std::vector<float> ratios;
  // Bounded by the shorter list, so a screen with fewer labels grades fewer attributes.
  for (size_t i = 0; i < std::min(kGradedAttrs.size(), ui->txtAttrs.size()); ++i) {
    const std::optional<AttrGrade> grade = JudgeAttr(kGradedAttrs[i]);
    if (grade)
      ui->txtAttrs[i]->SetText("{}({})", StaticHelper::GetAttrNameByType(kGradedAttrs[i]), grade->word.Colored());
    // An attribute without a grade still adds a 0. If it were skipped, each later ratio would
    // slide onto the axis before its own.
    ratios.push_back(grade ? grade->ratio : 0);
  }
  ui->radar->SetRatio(ratios);
  ui->txtJudeTitle->SetText(JudgeTitle().Colored());
}

void FinishView::ShowRewards(const Settlement& settlement) {
  const auto& system = GetSystem<SettlementSystem>();
  // A whole life is paid even when it fails, any other run only when it succeeds. A failed side
  // run therefore shows the text in place of the rewards.
  const bool isPaid = settlement.IsWholeLife() || settlement.isSucc;
  ui->bgRewardObj->SetActive(isPaid);
  ui->bgTextObj->SetActive(!isPaid);
  ui->finishGoodsScrollView->SetItems<ItemCell>(system.Rewards(), [](ItemCell& cell, const cfg::item::Simple& reward) {
    cell.Show(reward.Id, fmt::format("+{}", reward.Num));
  });

  if (settlement.isLocked && !isPaid) {
    ui->bgTextObj->GetComponent<Text>()->SetText(Param().isTooLong ? "这一年拖得太久，际遇纠缠不休，\n只得就此了结。"
                                                                   : "此番际遇周而复始，再无变数，\n只得就此了结。");
  }
  // A whole life shows the refund even at 0, other runs only when something is given back.
  ui->PowerObj->SetActive(settlement.IsWholeLife() || settlement.refundPower > 0);
  ui->PowerText->SetText("本次体力返还：{}",
                         StringExtension::Coloring(std::to_string(settlement.refundPower), ColorString::blueColor));
  ui->buttonThreeTimes->GetObject().SetActive(isPaid);
  ui->txtTimes->SetText("{}倍获得", system.Multiplier());
  // With nothing to multiply, the one button left merely confirms. For a paid run its label is not
  // touched here.
  if (!isPaid) ui->txtOnce->SetText("确定");
}

void FinishView::OnButtonThreeTimesClick() {
  constexpr int kAdPlacement = 2;
  auto& system = GetSystem<SettlementSystem>();
  // Checked before the ad, so that nobody watches one for nothing.
  if (!system.IsHasGoods()) return ShowToast("没有奖励，无法使用万能券");
  const bool isMainStory = PlotManager::Instance().PlotType == PLOTTYPE::PlotType1;
  // The multiplier is read when the callback runs, not at the tap. Capturing by reference binds to
  // the system itself and not to the local name, so it holds after this method returns, for as
  // long as the system lives.
  SDKHelper::WatchRewardAd([&system] { system.Rebirth(system.Multiplier()); }, kAdPlacement,
                           isMainStory ? "广告点6" : "广告点8", true);
}

}  // namespace Game

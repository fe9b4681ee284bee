/*
 * Keeps the figures on screen in step with the life by comparing what is shown with what the life
 * now holds. Listen wires the taps and the warnings, Show draws everything once, and Follow then
 * redraws the attributes, stones and period that differ. The values last shown are kept in
 * attrValues_, stones_ and period_, so each of them must be updated together with its text.
 * Notices of gains wait in a queue that ShowNextNotice empties one at a time.
 */
#include "game/liferun/screen/status_panel.h"

#include "config/config_manager.h"
#include "engine/canvas/screen.h"
#include "framework/events/event_bus.h"
#include "game/companions/companion_events.h"
#include "game/liferun/attributes/reduction_cap.h"
#include "game/liferun/story/plot_manager.h"
#include "game/progression/achievements/achievement_model.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using enum AttrType;
using StringExtension::Coloring;

// The position here is the index into attrButtons, textAttrs, textAttrNames and arrEffs alike, so
// those lists must follow this order and be at least this long: at() throws on a shorter one.
constexpr std::array kShownAttrs{ZH, QY, JJ, ML, XW, TZ, WK, FK};

struct LimitTip {
  AttrType type;
  const char* text;
};
constexpr std::array<LimitTip, 3> kLimitTips{
    {{FinI, "最终减免已达上限"}, {WuliI, "物理减免已达上限"}, {FaShuI, "法术减免已达上限"}}};

int FinalValue(AttrType type) {
  return CurrentLife().AllAttrsCtrl.GetFinalAttrValue(type);
}

}  // namespace

void StatusPanel::Listen(Handle<DetailBubble> bubble, Handle<ToastPlayer> notices) {
  bubble_ = bubble;
  noticePlayer_ = notices;
  for (size_t i = 0; i < kShownAttrs.size(); ++i) {
    attrButtons.at(i)->onClick.Set({WatchLife(), [this, i] { ExplainAttribute(i); }});
  }
  // The difficulty counts from 0 but is told from 1, so a stored 2 reads as 3. It is read at the
  // tap, not when the listener is set.
  DiffTipsBtn->onClick.Set(
      [] { ShowToast(fmt::format("您当前处于{}难度", static_cast<int>(CurrentLife().gameDifficult) + 1)); });
  for (const LimitTip tip : kLimitTips) {
    // The value is read afresh at each change, so the toast appears at every change that leaves it
    // at or above the cap, not just when it first gets there. The tip is copied, as the loop
    // variable is gone by then.
    const auto warn = [tip] {
      if (FinalValue(tip.type) >= kReductionCap) ShowToast(tip.text);
    };
    CurrentLife().AllAttrsCtrl.RegisterOnValueChanged(tip.type, {WatchLife(), warn});
  }
  RegisterEvent<GFGiveTalentEvent>(this, &StatusPanel::OnGFGiveTalentEvent);
}

void StatusPanel::Show() {
  // Sized before the loop because ShowAttribute writes by index. Until then the list is empty, and
  // Follow has no attributes to compare.
  attrValues_.resize(kShownAttrs.size());
  for (size_t i = 0; i < kShownAttrs.size(); ++i) {
    textAttrNames.at(i)->SetText(StaticHelper::GetAttrNameByType(kShownAttrs[i]));
    ShowAttribute(i, FinalValue(kShownAttrs[i]));
  }
  ShowStones(CurrentLife().Stone());
  ShowAchieve();
  ShowDiff();
  // Everything drawn above is already remembered as shown, so this call finds no rise to
  // celebrate. It fills in what is left: the yearly stones and the period.
  Follow();
}

void StatusPanel::Follow() {
  for (size_t i = 0; i < attrValues_.size(); ++i) {
    const int value = FinalValue(kShownAttrs[i]);
    // Compared before ShowAttribute overwrites the old value. A change from 10 to 12 plays the
    // effect and rewrites the text, while 12 to 9 only rewrites it.
    if (value > attrValues_[i]) arrEffs.at(i)->PlayOnceAndHide("UP");
    if (value != attrValues_[i]) ShowAttribute(i, value);
  }
  FollowStones();
  FollowPeriod();
}

void StatusPanel::ShowAttribute(size_t index, int value) {
  attrValues_[index] = value;
  textAttrs.at(index)->SetText("{}", value);
}

void StatusPanel::ShowStones(int stones) {
  stones_ = stones;
  textStone->SetText("{}", stones);
}

void StatusPanel::FollowStones() {
  constexpr double kGlintSeconds = 0.25;
  const GlobalUserData& life = CurrentLife();
  // Stones gained while the glint is lit do not restart it, so there is one timer at a time to put
  // it out. This test must come before ShowStones, which makes stones_ equal to the life's.
  if (life.Stone() > stones_ && !coinEff->IsActiveSelf()) {
    coinEff->SetActive(true);
    StartTimer(kGlintSeconds, [this] { coinEff->SetActive(false); });
  }
  if (life.Stone() != stones_) ShowStones(life.Stone());
  // No shown value is remembered for this text, so it is written on every call.
  TxtYearAddMoney->SetText("{}", life.CalcSeasonAddMoney(PlotManager::Instance().PlotType));
}

void StatusPanel::FollowPeriod() {
  const FuBenStatus tribulation = PlotManager::Instance().GetFuBenStatusByType(cfg::FubenType::DJ);
  // Set ahead of the return below, because the tribulation can become open while the period stays
  // the same.
  kSkeletonPromotion->SetActive(tribulation == FuBenStatus::CANENTER);
  const cfg::PeriodDefine* period = CurrentLife().PromotionCtrl.CurPeriodDefine();
  // A null period returns before the exchange, so the last period stays both shown and remembered.
  // Otherwise the exchange stores the new one and yields the old, and an equal pair means there is
  // nothing to redraw.
  if (!period || std::exchange(period_, period) == period) return;
  textPeriod->SetText(period->Name);
  LoadSpriteHelper::LoadSpriteByRes(iconPeriod, "PeriodAtlas", period->IconName);
}

void StatusPanel::ShowAchieve() {
  // With no achievement found for the chosen id, the button is hidden and its texts are left
  // alone.
  const auto* worn = ConfigManager::Tables().Achievement.GetOrDefault(GetModel<AchievementModel>().preSelect);
  buttonAchieve->SetActive(worn != nullptr);
  if (!worn) return;
  textAchieve->SetText(Coloring(worn->Name, StaticHelper::GetColorByAchieve(worn->Quality)));
  buttonAchieve->onClick.Set(
      {WatchLife(), [this, worn] { bubble_->Show(*buttonAchieve, textAchieve->GetText(), worn->DescEffect); }});
}

void StatusPanel::ShowDiff() {
  const int difficulty = static_cast<int>(CurrentLife().gameDifficult);
  const cfg::LockCfg* row = ConfigManager::Tables().Lock.FindBy(&cfg::LockCfg::DiffSet, difficulty);
  DiffTipsBtn->SetActive(row && PlotManager::Instance().PlotType == PLOTTYPE::PlotType1);
  // The button is active only if a row was found, so row can be used below this line.
  if (!DiffTipsBtn->IsActiveSelf()) return;
  LoadSpriteHelper::LoadSpriteByRes(ImgDiffIcon, "CommonAtlas", row->Icon);
  TxtDiff->SetText(row->Desc);
}

void StatusPanel::ExplainAttribute(size_t index) {
  const AttrType type = kShownAttrs[index];
  bubble_->Show(*attrButtons[index], Coloring(StaticHelper::GetAttrNameByType(type), "#CFB995"),
                StaticHelper::GetAttrDescByType(type));
}

void StatusPanel::OnGFGiveTalentEvent(const GFGiveTalentEvent& event) {
  const cfg::TalentDefine* talent = ConfigManager::Tables().Talent.GetOrDefault(event.talentId);
  BtnGFGiveTalent->SetActive(event.isActive);
  // Set anew with each event, so a tap explains the latest talent. For an id that is not in the
  // table the button still follows isActive, but a tap does nothing.
  BtnGFGiveTalent->onClick.Set({WatchLife(), [this, talent] {
                                  if (talent) bubble_->Show(*BtnGFGiveTalent, talent->Name, talent->Desc);
                                }});
}

void StatusPanel::ShowNextNotice() {
  if (notices_.empty()) return;
  // Moved out before pop_front, which destroys the element in the queue.
  const GainNotice notice = std::move(notices_.front());
  notices_.pop_front();
  // An offset from the centre of the screen, so notices of a period and other notices start at
  // different places.
  const float height = notice.isFromPeriod ? 166 : 336;
  const float rise = notice.isFromPeriod ? 350 : 300;
  const char* color = notice.amount < 0 ? "#E73939" : "#44B861";
  // The + in the format writes the sign of gains too: 5 gives "+5" in green, -3 gives "-3" in red,
  // and 0 counts as a gain.
  std::string content = Coloring(fmt::format("{} {:+}", notice.label, notice.amount), color);
  ShowToast({.assetName = "UIFlutter",
             .content = std::move(content),
             .screenPoint = Screen::kSize / 2 + Vec2{0, height},
             .fadeinDuration = 1,
             .fadeinOffset = rise,
             .fadeoutDuration = 0.2F,
             .fadeoutOffset = rise,
             .stay = 0},
            *noticePlayer_);
}

}  // namespace Game

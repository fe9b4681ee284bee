// The life's figures: period, title, stones, difficulty and the eight main attributes, and the notices of their gains.
#pragma once

#include <deque>

#include "engine/animation/skeleton_graphic.h"
#include "game/liferun/run_stage.h"
#include "game/liferun/screen/detail_bubble.h"
#include "ui/core/toast_player.h"

namespace Game {

struct GFGiveTalentEvent;

class StatusPanel : public Component {
 public:
  // Before the life's first plot, whose effects may already give a talent or reach a limit. The notices of gains float
  // up on `notices`.
  void Listen(Handle<DetailBubble> bubble, Handle<ToastPlayer> notices);
  // Shows the figures as they stand, with no effect of a rise.
  void Show();
  // Every frame.
  void Follow();

  void Queue(GainNotice notice) { notices_.push_back(std::move(notice)); }
  void ShowNextNotice();

  std::vector<Handle<Button>> attrButtons;
  std::vector<Handle<Text>> textAttrs, textAttrNames;
  std::vector<Handle<SkeletonGraphic>> arrEffs;
  Handle<Text> textStone, TxtYearAddMoney, textAchieve, textPeriod, TxtDiff;
  Handle<SceneObject> coinEff, kSkeletonPromotion;
  Handle<Button> buttonAchieve, DiffTipsBtn, BtnGFGiveTalent;
  Handle<Image> iconPeriod, ImgDiffIcon;
  MORVATH_COMPONENT(Component, attrButtons, textAttrs, textAttrNames, arrEffs, textStone, TxtYearAddMoney, textAchieve,
                    textPeriod, TxtDiff, coinEff, kSkeletonPromotion, buttonAchieve, DiffTipsBtn, BtnGFGiveTalent,
                    iconPeriod, ImgDiffIcon)

 private:
  void ShowAttribute(size_t index, int value);
  void ShowStones(int stones);
  void ShowAchieve();
  void ShowDiff();
  void FollowStones();
  void FollowPeriod();
  void ExplainAttribute(size_t index);
  void OnGFGiveTalentEvent(const GFGiveTalentEvent& event);

  Handle<DetailBubble> bubble_;
  Handle<ToastPlayer> noticePlayer_;
  std::deque<GainNotice> notices_;
  // As they are shown.
  std::vector<int> attrValues_;
  int stones_ = 0;
  const cfg::PeriodDefine* period_ = nullptr;
};

}  // namespace Game

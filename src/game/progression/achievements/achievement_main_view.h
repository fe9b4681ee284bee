// The book of achievements: a tab for each group, and the prestige that they add up to.
#pragma once

#include "config/feature/achievement.h"
#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

// One cell of the list. UpdateViews sets colours, texts and visibility for both the locked and the
// unlocked case, so a cell reused for another row shows nothing of the last.
class AchievementViewItem : public Component {
 public:
  void UpdateViews(const cfg::achievement::AchievementCfg* row);

  Handle<Image> Icon;
  Handle<Text> titleName, title, content, attrText, statusNum, statusTime;
  // While a row is unlocked, labelColor is for its name, title and bonus and plainColor for the
  // rest; otherwise lockedColor replaces both.
  Color labelColor, plainColor, lockedColor;
  MORVATH_COMPONENT(Component, Icon, titleName, title, content, attrText, statusNum, statusTime, labelColor, plainColor,
                    lockedColor)
};

struct AchievementMainViewController : UIController {
  Handle<Button> watchBtn;
  Handle<Text> prestigeNum;
  Handle<TabBar> tabContent;
  // Must be in the order of the tabs in tabContent, since a count is matched to its tab by
  // position.
  std::vector<Handle<Text>> tabCounts;
  Handle<RecyclingList> scrollView;
  Color chosenCountColor, otherCountColor;
  MORVATH_COMPONENT(UIController, watchBtn, prestigeNum, tabContent, tabCounts, scrollView, chosenCountColor,
                    otherCountColor)
};

class AchievementMainView : public View<AchievementMainViewController> {
  void OnCreate() override;
  void OnShow() override;
  void ShowTab(int tab);
};

}  // namespace Game

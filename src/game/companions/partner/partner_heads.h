// The row of partners' heads, three to a page.
#pragma once

#include "game/companions/partner/partner_model.h"
#include "game/progression/red_dots/red_point_helper.h"
#include "ui/screen.h"

namespace Game {

class FemaleHead : public Component {
 public:
  // A tap on any but the chosen one calls `choose`.
  void Show(const PartnerDefine& firstStage, bool isChosen, Action<> choose);

  Handle<Button> btn;
  Handle<Image> head;
  Handle<Text> nameText;
  Handle<SceneObject> isSelected;
  OptionalHandle<RedPointHelper> RedPoint;
  MORVATH_COMPONENT(Component, btn, head, nameText, isSelected, RedPoint)
};

class PartnerHeadRow : public Component {
 public:
  void SetItems(std::vector<int> partnerIds, int chosenId);
  // Brings that position to the front. On the first and the last page it is the page's own first.
  void ScrollTo(int index);
  int FirstIndex() const { return firstIndex_; }

  Action<int> onChoose;  // the partner
  Action<int> onPage;    // the new first position

  Handle<RecyclingList> heads;
  Handle<Button> left, right;
  MORVATH_COMPONENT(Component, heads, left, right)

 private:
  void OnCreated() override;
  void Turn(int pages);

  int firstIndex_ = 0;
};

}  // namespace Game

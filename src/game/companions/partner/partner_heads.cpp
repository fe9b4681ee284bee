/*
 * Shows the partners' heads and turns them by pages of three. ScrollTo settles firstIndex_, from
 * which Turn counts on and which it reports through onPage.
 */
#include "game/companions/partner/partner_heads.h"

#include "game/companions/partner/partner_look.h"

namespace Game {
namespace {

constexpr int kHeadsPerPage = 3;

}  // namespace

void FemaleHead::Show(const PartnerDefine& firstStage, bool isChosen, Action<> choose) {
  ShowHead(head, firstStage.IconImageResources);
  nameText->SetText(firstStage.Name);
  isSelected->SetActive(isChosen);
  btn->onClick.Set(isChosen ? nullptr : std::move(choose));
  if (RedPoint) RedPoint->HandAddRegister(RedDotConst::PartnerPath(firstStage.PartnerID));
}

void PartnerHeadRow::OnCreated() {
  left->onClick.Set({WatchLife(), [this] { Turn(-1); }});
  right->onClick.Set({WatchLife(), [this] { Turn(1); }});
}

void PartnerHeadRow::SetItems(std::vector<int> partnerIds, int chosenId) {
  heads->SetItems<FemaleHead>(partnerIds, [this, chosenId](FemaleHead& cell, int id) {
    cell.Show(*GetModel<PartnerModel>().partnerDefines.at(id).front(), id == chosenId, [this, id] { onChoose(id); });
  });
}

void PartnerHeadRow::ScrollTo(int index) {
  // An empty list gives 0 here and not -1, which would make the clamp's upper bound lower than its
  // lower one.
  const int last = std::max(heads->ItemCount() - 1, 0);
  index = std::clamp(index, 0, last);
  const int page = index / kHeadsPerPage;
  const bool isFirstPage = page == 0;
  const bool isLastPage = page == last / kHeadsPerPage;
  // With 8 heads the last index is 7. Index 4 lies on the middle page and stays 4, while 7 lies on
  // the last page and becomes 6, that page's first.
  firstIndex_ = isFirstPage || isLastPage ? page * kHeadsPerPage : index;
  left->SetActive(!isFirstPage);
  right->SetActive(!isLastPage);
  heads->ScrollTo(firstIndex_);
}

void PartnerHeadRow::Turn(int pages) {
  ScrollTo(firstIndex_ + pages * kHeadsPerPage);
  // Reports the position that ScrollTo settled on, not the one asked for: from 4, a turn to the
  // right asks for 7 and reports 6.
  onPage(firstIndex_);
}

}  // namespace Game

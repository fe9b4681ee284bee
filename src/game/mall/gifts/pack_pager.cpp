/*
 * Keeps the packs and a callback, and calls it with the pack of each page it turns to. The arrows
 * and Show all go through ChangePage.
 */
#include "game/mall/gifts/pack_pager.h"

#include "game/mall/mall_model.h"

namespace Game {
namespace {

constexpr Color kShownDot = Color::FromBytes({255, 255, 255, 255});
constexpr Color kOtherDot = Color::FromBytes({111, 111, 111, 255});

}  // namespace

bool PackPager::Show(std::vector<MallItemData> packs, Action<const MallItemData&> showPage) {
  // An empty list returns before the stored packs are touched, and ChangePage relies on there
  // being at least one.
  if (packs.empty()) {
    ShowToast("礼包已经售罄啦，道友敬请期待新的礼包上架");
    return false;
  }
  packs_ = std::move(packs);
  showPage_ = std::move(showPage);
  LeftBtn->onClick.Set({this, &PackPager::TurnBack});
  RightBtn->onClick.Set({this, &PackPager::TurnOn});
  Dots->SetCount(packs_.size());
  ChangePage(0);
  return true;
}

void PackPager::ChangePage(int index) {
  const int last = static_cast<int>(packs_.size()) - 1;
  // With three packs last is 2, so an index of 3 stays at 2 and -1 at 0.
  index_ = std::clamp(index, 0, last);
  LeftBtn->SetActive(index_ > 0);
  RightBtn->SetActive(index_ < last);
  for (int page = 0; page <= last; ++page) {
    const Handle<Image> dot = Dots->At<Image>(page);
    dot->SetGrey(page != index_);
    dot->SetColor(page == index_ ? kShownDot : kOtherDot);
  }
  // Turning to a page takes its pack off the list of new gifts.
  GetModel<MallModel>().RemoveNewGiftListBy(packs_[index_].Id);
  showPage_(packs_[index_]);
}

}  // namespace Game

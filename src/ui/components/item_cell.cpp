/*
 * Fills an item cell from the item table and opens the tip for what it shows. The Show overloads
 * all end in the one that takes a text, which looks up the id, sets the labels and leaves the
 * pictures to ShowItemArt. The id is kept in itemId_, where 0 stands for an empty slot, and
 * ShowTip relies on that.
 */
#include "ui/components/item_cell.h"

#include "config/config_manager.h"
#include "framework/extension/string_extension.h"
#include "ui/components/color_string.h"
#include "ui/core/views.h"
#include "ui/dialogs/common_item_tip_view.h"
#include "ui/resources/load_sprite_helper.h"

namespace Tavix {

namespace {

// In the bag of a life that Type stands for the soul itself.
bool IsFragment(const cfg::item::ItemCfg& item) {
  constexpr int kFragmentType = 1;
  constexpr int kLifeBag = 2;
  return item.Type == kFragmentType && item.BagType != kLifeBag;
}

}  // namespace

void ItemCell::Show(int itemId, int count) {
  Show(itemId, fmt::format("x{}", count));
}

void ItemCell::Show(int itemId, std::string countText) {
  const cfg::item::ItemCfg* item = ConfigManager::Tables().Item.GetOrDefault(itemId);
  itemId_ = item ? itemId : 0;
  countLabel->SetText(item ? std::move(countText) : "");
  nameLabel->SetText(item ? ColoredName(*item) : "");
  if (item) return ShowItemArt(*item, frame, icon, fragmentMark);

  // Only an unknown id gets here. Cells are reused, so whatever the last item left in the frame,
  // icon and mark has to be cleared.
  frame->SetSpriteAt("Theme/Slot");
  icon->SetEnabled(false);
  fragmentMark->SetActive(false);
}

void ItemCell::ShowTip() const {
  if (itemId_ == 0) return;
  OpenView<CommonItemTipView>(
      CommonItemTipViewParam{.pos = tipPosition, .ItemId = itemId_, .HasAnimation = tipAnimation});
}

std::string ColoredName(const cfg::item::ItemCfg& item) {
  return StringExtension::Coloring(item.Name, ColorString::GetColorStringByQuality(item.Quality));
}

void ShowItemArt(const cfg::item::ItemCfg& item, Handle<Image> frame, Handle<Image> icon, Handle<Image> fragmentMark) {
  if (frame) LoadSpriteHelper::SetItemBG(frame, item.Quality);
  if (icon) {
    // Without a picture of its own it must not keep the last item's.
    icon->SetEnabled(!StringExtension::IsNullOrEmptyOrWhiteSpace(item.AltasName) &&
                     LoadSpriteHelper::LoadSpriteByRes(icon, item.AltasName, item.Icon).Result());
  }
  if (fragmentMark) {
    // Set both ways, so that a cell that showed a fragment before loses the mark with a whole
    // item.
    fragmentMark->SetActive(IsFragment(item));
    if (IsFragment(item)) LoadSpriteHelper::SetItemSuiPian(fragmentMark, item.Quality);
  }
}

}  // namespace Tavix

#include "ui/dialogs/common_item_tip_view.h"

#include "config/config_manager.h"
#include "ui/components/item_cell.h"
#include "ui/dialogs/item_bag.h"

namespace Tavix {

namespace {

// Experience is held as an item, but its count would mean nothing to the player.
constexpr int kExpItemId = 10001;
// The panel has room for a description this high, and grows with a longer one.
constexpr float kDescHeight = 133;
constexpr float kPanelHeight = 244;

}  // namespace

void CommonItemTipView::OnShow() {
  ui->mainPanel->Transform().SetLocalPosition(Param().pos);
  ui->useCloseAnimation = Param().HasAnimation;
  const cfg::item::ItemCfg* item = ConfigManager::Tables().Item.GetOrDefault(Param().ItemId);
  ui->mainPanel->SetActive(item != nullptr);
  if (!item) return;

  ShowItemArt(*item, ui->IconBg, ui->Icon, ui->suiPianImage);
  ui->name->SetText(ColoredName(*item));
  ui->desc->SetText(item->Desc);
  ui->Bg->Transform().SetHeight(kPanelHeight + std::max(ui->desc->PreferredHeight() - kDescHeight, 0.0F));

  const std::optional<int> owned = ItemBag::Instance().ownedCount(item->ID);
  ui->hasNum->SetText(fmt::format("已拥有：{}", owned.value_or(0)));
  // A pack is opened as it arrives, so nobody holds one.
  const bool isPack = ConfigManager::Tables().ItemRandom.Contains(item->ID);
  ui->hasNum->SetActive((!owned || item->ID != kExpItemId) && !isPack);
}

}  // namespace Tavix

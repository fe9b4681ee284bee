#include "ui/dialogs/gains_dialog_view.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "ui/dialogs/item_bag.h"

namespace Tavix {

namespace {

// Opens the random boxes among the rewards, and credits what comes out if it is asked to: each item once, however
// many boxes it came out of, so that a thousand boxes cost what the few kinds in them cost.
class RewardCollector {
 public:
  explicit RewardCollector(bool credits) : credits_(credits) {}

  // A list's plain entries come before what its boxes yield.
  void CollectList(const std::vector<ItemGainsData>& rewards) {
    std::vector<ItemGainsData> drawn;
    for (const ItemGainsData& reward : rewards) {
      if (IsRandomBox(reward.itemID)) {
        Draw(reward.itemID, reward.itemCount, drawn);
      } else {
        Gain(reward.itemID, reward.itemCount, gains_, reward.quality);
      }
    }
    gains_.insert(gains_.end(), drawn.begin(), drawn.end());
    hasRewards_ = hasRewards_ || !rewards.empty();
  }

  void CollectMap(const OrderedMap<int, int>& counts) {
    for (const auto& [id, count] : counts) IsRandomBox(id) ? Draw(id, count, gains_) : Gain(id, count, gains_);
    hasRewards_ = hasRewards_ || !counts.empty();
  }

  // One entry for each item, in the order of first appearance.
  std::vector<ItemGainsData> Merged() const {
    std::vector<ItemGainsData> merged;
    std::unordered_map<int, size_t> positions;
    for (const ItemGainsData& gain : gains_) {
      const auto [position, isNew] = positions.emplace(gain.itemID, merged.size());
      if (isNew) {
        merged.push_back(gain);
      } else {
        int& count = merged[position->second].itemCount;
        count = SaturatingAdd(count, gain.itemCount);
      }
    }
    return merged;
  }

  // Credits the merged entries, and saves once.
  void Credit(const std::vector<ItemGainsData>& merged) const {
    if (!hasRewards_) return;
    if (credits_) {
      for (const ItemGainsData& gain : merged) Guard([&] { ItemBag::Instance().add(gain.itemID, gain.itemCount); });
    }
    ItemBag::Instance().save();
  }

 private:
  static bool IsRandomBox(int id) { return ConfigManager::Tables().ItemRandom.Contains(id); }

  // One faulty entry is reported, and does not cost the player the others.
  static void Draw(int boxId, int count, std::vector<ItemGainsData>& gains) {
    Guard([&] {
      for (const auto& [id, drawn] : ItemBag::Instance().drawRandomItems(boxId, count)) Gain(id, drawn, gains);
    });
  }

  static void Gain(int id, int count, std::vector<ItemGainsData>& gains, std::optional<cfg::TypeQuality> quality = {}) {
    const cfg::item::ItemCfg* item = ConfigManager::Tables().Item.GetOrDefault(id);
    if (!item) return Log::Error("the reward {} is not in the item table", id);
    gains.push_back({id, count, quality.value_or(item->Quality)});
  }

  bool credits_;
  bool hasRewards_ = false;
  std::vector<ItemGainsData> gains_;
};

}  // namespace

GainsDialogViewParam CreditGains(GainsDialogViewParam param) {
  if (param.isCredited) return param;
  RewardCollector collector(param.IsAddItems);
  collector.CollectList(param.RewardList);
  collector.CollectMap(param.items);
  param.RewardList = collector.Merged();
  collector.Credit(param.RewardList);
  param.items = {};
  param.IsAddItems = false;
  param.isCredited = true;
  return param;
}

void GainsDialogView::OnCreate() {
  OnClick(ui->sureButton, &GainsDialogView::Confirm);
}

void GainsDialogView::OnShow() {
  std::vector<ItemGainsData> gains = CreditGains(Param()).RewardList;
  if (Param().IsSort) std::ranges::stable_sort(gains, std::greater(), &ItemGainsData::quality);
  // ShowGains opens the dialog only once what it credited has landed, so a second write would keep nothing new.
  if (Param().isCredited) {
    ui->itemGainsScrollView->SetItems(std::move(gains));
  } else {
    StartWhileShown(ShowOnceKept(std::move(gains)));
  }
}

// Opened without ShowGains, the dialog credited in its own frame: a kill before that is on the disk undoes it whole, of
// which the player has seen nothing.
Routine GainsDialogView::ShowOnceKept(std::vector<ItemGainsData> gains) {
  if (ItemBag::Instance().keep) co_await ItemBag::Instance().keep();
  ui->itemGainsScrollView->SetItems(std::move(gains));
}

void GainsDialogView::Confirm() {
  Guard(Param().CallBack);
  Close();
}

}  // namespace Tavix

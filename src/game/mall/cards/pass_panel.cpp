/*
 * Fills one pass panel from its config row: title, intro, gifts, daily rewards, price and time
 * left. Show first sets what all passes share, then the permanent pass overrides its status and,
 * where needed, its button.
 */
#include "game/mall/cards/pass_panel.h"

#include "game/mall/mall_system.h"

namespace Game {
namespace {

// An inactive pass has 0 days. Whatever is neither weekly nor monthly is read as seasonal, so the
// permanent pass must not come here; Show returns before that.
int DaysLeft(int pass) {
  const MallModel& model = GetModel<MallModel>();
  if (!model.NewVIPStatus(pass)) return 0;
  if (pass == VipPass::Weekly) return model.GetWeeklyVIPDay();
  return pass == VipPass::Monthly ? model.GetNewMonthlyVIPDay() : model.GetSeasonalVIPDay();
}

void ShowReward(ItemCell& slot, const cfg::item::Simple& reward) {
  slot.Show(reward.Id, std::to_string(reward.Num));
}

}  // namespace

void PassPanel::Show(int pass) {
  const cfg::Mall::CardMallCfg& row = VipPass::Row(pass);
  // The first line of the description is the title, the rest the intro: "A\nB\nC" gives "A" and
  // "B\nC". Without a line break all of it is the title.
  const size_t titleEnd = row.Desc.find('\n');
  TitleText->SetText(row.Desc.substr(0, titleEnd));
  IntroText->SetText(titleEnd == std::string::npos ? "" : row.Desc.substr(titleEnd + 1));
  Gifts->Fill<ItemCell>(row.GiftContent, &ShowReward);
  DailyRewards->Fill<ItemCell>(row.DailyReward, &ShowReward);
  BuyText->SetText(YuanText(MallSystem::PriceOf(row.PackageId)));
  BuyButton->onClick.Set([id = row.PackageId] { GetSystem<MallSystem>().SubscribeNewVIP(id); });

  if (pass == VipPass::Permanent) return ShowPermanentStatus();
  DaysText->SetText("(剩余{}天)", DaysLeft(pass));
}

// The permanent pass is sold only to a player who holds the three others.
void PassPanel::ShowPermanentStatus() {
  const auto isActive = [](int pass) { return GetModel<MallModel>().NewVIPStatus(pass); };
  const bool isOwned = isActive(VipPass::Permanent);
  DaysText->SetText(isOwned ? "已激活" : "未激活");
  BuyButton->SetInteractable(!isOwned);
  BuyButton->GetComponent<Image>()->SetGrey(isOwned);
  if (isOwned) {
    // Checks the passes numbered below the permanent one. While one is missing, this handler
    // replaces the purchase set in Show; the next Show puts the purchase back and checks again.
    BuyText->SetText("已激活");
  } else if (!std::ranges::all_of(std::views::iota(0, VipPass::Permanent), isActive)) {
    BuyButton->onClick.Set([] { ShowToast("需要同时激活周卡、月卡与季卡"); });
  }
}

}  // namespace Game

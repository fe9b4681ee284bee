// MainView: the buttons that lead to other screens.
#include "game/companions/companion_screens.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/companions/partner/partner_model.h"
#include "game/items/bag/item_bag_system.h"
#include "game/liferun/screen/give_up.h"
#include "game/liferun/screen/main_view.h"
#include "game/mall/mall_model.h"
#include "game/mall/mall_screens.h"
#include "game/state/static_helper.h"
#include "platform/plugin_bridge_service.h"

namespace Game {

// Binds the taps and settles two visibilities just once, so a button hidden here stays hidden
// until something else shows it.
void MainView::BindButtons() {
  OnClick(ui->buttonListPlot, &MainView::OnButtonBGMaskClick);
  // The period button has no screen of its own: a tap on it is passed on as a tap on DJFuben.
  OnClick(ui->btnPeriod, [this] { ui->DJFuben->OnClick(); });
  OnClick(ui->BagBtn, [] { OpenRunBag(ItemBagSystem::kAllTabs); });
  OnClick(ui->RebirthBtn, [] { AskToGiveUpLife("是否要结束轮回返回主界面？"); });
  OnClick(ui->buttonRole, [] { OpenView<RoleView>(); });
  OnClick(ui->godButton, [] { OpenView<ImmortalDetailView>(); });
  OnClick(ui->PurchaseSkipAdButton, [] { OpenView<SkipAdBundleView>(); });
  OnClick(ui->LuPinDouYin, &MainView::ToggleRecording);
  ui->godButton->SetActive(GetSystem<ImmortalSystem>().ShownStage() != nullptr);
  ui->LuPinDouYin->SetActive(PluginBridgeService::SupportRecord());
}

void MainView::ShowFemaleLead() {
  // A selected id with no rows in partnerDefines yields an empty list, which hides the button. The
  // return below must stay ahead of front(), which is undefined on an empty list.
  const auto& partners = GetModel<PartnerModel>();
  const int leadId = partners.starSelectedIdex;
  const PartnerRows stages = partners.partnerDefines.GetOr(leadId);
  ui->buttonFemaleLead->SetActive(!stages.empty());
  if (stages.empty()) return;
  LoadSpriteHelper::LoadSpriteByRes(ui->leadIcon, "MainAtlas", stages.front()->MainIcon);
  // The id is captured by value because the tap comes after this method has returned. The button
  // keeps opening this partner until the method runs again.
  OnClick(ui->buttonFemaleLead, [leadId] {
    OpenView<PartnerAttrMainView>(PartnerAttrMainViewParam{.Type = PartnerScope::RunLead, .PartnerId = leadId});
  });
}

void MainView::SetSkipAdBundleStatus() {
  // One bundle whose value is false is enough: {true, false} counts as on offer, while {true,
  // true} and an empty dictionary do not.
  const bool isOnOffer = std::ranges::any_of(GetModel<MallModel>().GetSkipAdBundleDict(),
                                             [](const auto& bundle) { return !bundle.second; });
  ui->PurchaseSkipAdButton->SetActive(isOnOffer && StaticHelper::IsPay());
}

void MainView::ToggleRecording() {
  constexpr int kLongestSeconds = 600;
  const auto onShare = [] { ShowToast("分享成功"); };
  // The flag is flipped before it is tested, so the test reads the state being entered: false
  // becomes true and starts a recording, true becomes false and stops it.
  isRecording_ = !isRecording_;
  if (!isRecording_) return PluginBridgeService::StopRecord(onShare);
  ShowToast("开始录屏");
  PluginBridgeService::StartRecord(onShare, kLongestSeconds);
}

}  // namespace Game

// Where each entry of the home screen leads.
#include "game/companions/companion_screens.h"
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"
#include "game/hub/home/mini_game_entry.h"
#include "game/hub/home/vital_spirit_view.h"
#include "game/hub/hub_screens.h"
#include "game/items/item_screens.h"
#include "game/liferun/start/run_start.h"
#include "game/mall/mall_model.h"
#include "game/mall/mall_screens.h"
#include "game/progression/progression_screens.h"
#include "game/state/static_helper.h"
#include "game/state/user/acquire_power_view.h"
#include "platform/plugin_bridge_service.h"
#include "storage/cloud/cloud_service.h"

namespace Game {
namespace {

// Checks the network, asks for the notice of this channel, and only then opens the message box.
Task<> OpenNoticeBoard() {
  co_await StaticHelper::checkNetCan();
  const GetNoticeResp answer = co_await CloudService::GetNotice(PluginBridgeService::GetChannel());
  // Three outcomes share the one box: an error code shows the error's message, a notice shows
  // itself, and a good answer without a notice shows a default NoticeInfo.
  const NoticeInfo notice =
      answer.errorCode != 0 ? NoticeInfo{"错误信息", answer.errorMessage} : answer.info.value_or(NoticeInfo());
  co_await ShowMessage({.title = notice.title, .content = notice.content});
}

void OpenLimitedGifts() {
  if (GetModel<MallModel>().HasOverFlowGiftOnSale()) {
    OpenView<ActivityMainView>();
  } else {
    ShowToast("礼包已经售罄啦，道友敬请期待新的礼包上架");
  }
}

}  // namespace

// The closure owns the parameter and passes it on unchanged, so each later tap opens the screen
// with the same value. Screens that need none get an empty std::any.
template <class Screen>
void VitalSpiritView::OpenOnClick(Handle<Button> button, std::any param) {
  OnClick(button, [param = std::move(param)] { OpenView<Screen>(param); });
}

void VitalSpiritView::BindEntries() {
  OnClick(ui->SamsaraBtn, [this] {
    // Saved before the next screen opens, so that changes made at home are not left waiting while
    // the player goes on from there.
    model_.SaveData();
    OpenView<SelectDiffView>(SelectDiffViewParam{.PlotType = PLOTTYPE::PlotType1});
  });
  OnClick(ui->DovOrozOvoBtn, [] {
    OpenView<DovOrozOvoView>();
    // Runs on each tap of the entry, whether or not the player then goes on to a stage.
    GetModel<DovOrozOvoModel>().AddDailyChallengeTimes();
  });
  OpenOnClick<MysteryView>(ui->EntenrMysteryBtn);
  OpenOnClick<WelkinMainView>(ui->WelkinBtn);

  OpenOnClick<GeneralSoulBagView>(ui->GeneralSoulBtn);
  OpenOnClick<PartnerView>(ui->PartnerBtn);
  // A default TalentTreeViewParam is still a value of that type, which an empty std::any would not
  // hold.
  OpenOnClick<TalentTreeView>(ui->Talent, TalentTreeViewParam{});
  OpenOnClick<ItemBagView>(ui->BagBtn, ItemBagViewParam::Home());
  OpenOnClick<AchievementMainView>(ui->AchieveBtn);
  OpenOnClick<NewbieTaskView>(ui->NewbieTaskBtn);
  OpenOnClick<AcquirePowerView>(ui->PowerBtn);

  OnClick(ui->SettingBtn, [] { ShowSetting(); });
  OnClick(ui->NoticeBtn, [] { OpenNoticeBoard(); });
  // The global entry is read at the tap and not while binding, so it has to be filled before the
  // first tap, not before this view is created.
  OnClick(ui->MiniGameBtn, [] { Global<MiniGameEntry>().openLobby(); });
  BindMallEntries();
}

void VitalSpiritView::BindMallEntries() {
  OpenOnClick<StoreMainView>(ui->ShopStoneBtn);
  OpenOnClick<LuckyView>(ui->ShopChouJiangBtn);
  OpenOnClick<LimitedMallView>(ui->ShopPointBtn, LimitedMallViewParam{.CurIndex = LimitedMallViewParam::kBoxesPage});
  OpenOnClick<CardView>(ui->MonthCard);
  OpenOnClick<MysteryCardView>(ui->MysteryCardBtn);
  OpenOnClick<PushGiftListView>(ui->OverFlowGiftBtn);
  OpenOnClick<OverChargeView>(ui->OverChargeBtn);
  OpenOnClick<UpgradeRewardView>(ui->UpgradeRewardBtn);
  // Unlike the entries above, this one looks at the stock at each tap and may answer with a toast
  // instead of a screen.
  OnClick(ui->ShopTimeLimitedBtn, [] { OpenLimitedGifts(); });
}

}  // namespace Game

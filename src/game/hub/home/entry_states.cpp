// Which entries of the home screen are there, and what they say.
#include "config/config_manager.h"
#include "framework/utils/time_util.h"
#include "game/hub/home/vital_spirit_view.h"
#include "game/hub/mystery/mystery_system.h"
#include "game/hub/welkin/welkin_system.h"
#include "game/mall/push/push_gift_system.h"
#include "game/state/static_helper.h"
#include "game/state/user/user_system.h"

namespace Game {
namespace {

// Ids of the ContentUnlock table.
constexpr int kFirstHiddenContent = 1;
constexpr int kOverChargeContent = 6;
constexpr int kNewbieTaskContent = 9;
constexpr int kFirstGreyedContent = 17;

// The label's parent is its plate.
void ShowCountdown(Text& label, bool isShown, double endUnixTime) {
  // Hiding the plate hides the text with it, so no empty frame stays behind. The label therefore
  // needs a parent of its own.
  label.GetObject().Parent()->SetActive(isShown);
  // An end already past counts as zero: with an end of 100 and a clock at 130, the -30 becomes 0.
  label.SetText(StaticHelper::SecondsToCD(Saturate(std::max(0.0, endUnixTime - TimeUtil::CurrentUnixTime()))));
}

}  // namespace

// The unlock table goes first because it looks only at ids. The methods after it add their own
// conditions, and should a button also stand in one of the unlock lists, the later call decides.
void VitalSpiritView::RefreshEntries() {
  ApplyContentUnlocks();
  RefreshOverChargeUI();
  RefreshNewbieTaskUI();
  RefreshPushGift();
  RefreshWelkin();

  ui->MonthCard->SetActive(StaticHelper::IsPay() && StaticHelper::BmonthCard());
  ui->MysteryCardBtn->SetActive(MysterySystem::AreCardsSold());
  ui->PowerBtn->SetActive(StaticHelper::IsPay());
  // Without payment the two buttons below are hidden, whatever the unlock table said. With payment
  // they keep the state they already have.
  if (StaticHelper::IsPay()) return;
  ui->ShopTimeLimitedBtn->SetActive(false);
  ui->UpgradeRewardBtn->SetActive(false);
}

// An entry whose id has no row stays as the template has it.
void VitalSpiritView::ApplyContentUnlocks() {
  // An index outside the list gives null, so that each row can be tried on both lists. Row 3 is
  // entry 2 of LockBtns, while for DisableBtns it gives 3 - 17 = -14 and is skipped. std::ssize
  // keeps the comparison signed.
  const auto entryOf = [](const std::vector<Handle<SceneObject>>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? entries[index] : nullptr;
  };
  for (const cfg::ContentUnlockCfg& row : ConfigManager::Tables().ContentUnlock) {
    const bool isOpen = model_.IsUnlocked(row.Id);
    if (const auto entry = entryOf(ui->LockBtns, row.Id - kFirstHiddenContent)) entry->SetActive(isOpen);
    if (const auto entry = entryOf(ui->DisableBtns, row.Id - kFirstGreyedContent)) {
      // Such an entry needs two children: the first is its open look, the second the locked one,
      // which explains itself when tapped.
      const Handle<SceneObject> placeholder = entry->Child(1);
      entry->Child(0)->SetActive(isOpen);
      placeholder->SetActive(!isOpen);
      // The handler keeps a reference to the table's row and not a copy, so the table has to
      // outlive the button.
      OnClick(placeholder->GetComponent<Button>(), [&row] { ShowToast(row.HintText); });
    }
  }
}

void VitalSpiritView::RefreshOverChargeUI() {
  const bool isOffered = model_.IsUnlocked(kOverChargeContent) && GetSystem<UserSystem>().IsShow();
  ui->OverChargeBtn->SetActive(isOffered && StaticHelper::IsPay());
  ui->GiftGlow->SetActive(isOffered);
}

// The event has no end until all its tasks are done.
void VitalSpiritView::RefreshNewbieTaskUI() {
  const double end = GetModel<UserModel>().NewbieTaskEndUnixTime;
  // An end of 0 means that no deadline is set, so the event runs without a countdown. With an end
  // of 1000, the countdown shows and the event is over once the clock reaches 1000.
  const bool isRunning = end == 0 || end > TimeUtil::CurrentUnixTime();
  ui->NewbieTaskBtn->SetActive(isRunning && model_.IsUnlocked(kNewbieTaskContent) && StaticHelper::IsPay());
  ShowCountdown(*ui->NewbieTaskBtnText, end != 0, end);
}

void VitalSpiritView::RefreshPushGift() {
  auto& gifts = GetSystem<PushGiftSystem>();
  const bool isTimed = !PushGiftSystem::IsUntimed();
  // Untimed gifts are offered without asking for an unlocked one, and they show no countdown.
  ui->OverFlowGiftBtn->SetActive(StaticHelper::IsPay() && (!isTimed || gifts.GetHasUnlock()));
  ShowCountdown(*ui->TimeText, isTimed, static_cast<double>(gifts.MinTime));
}

// When the first gift expires, the countdown goes over to the next.
void VitalSpiritView::UpdatePushGiftTime() {
  // Called on every countdown step. It never brings a hidden button back; that is left to
  // RefreshPushGiftEvent and the full refresh.
  if (ui->OverFlowGiftBtn->IsActiveSelf()) RefreshPushGift();
}

void VitalSpiritView::RefreshWelkin() {
  const auto& welkin = GetSystem<WelkinSystem>();
  ui->WelkinBtn->SetActive(welkin.CheckWelkinCondition());
  const WelkinNode* next = welkin.GetWelkinNodeById(welkin.GetCurId());
  // No node for the current id is taken to mean that all of them are done.
  ui->WelkBtnText->SetText(next ? next->Cfg.BagName + next->Cfg.Name : "已大成");
}

void VitalSpiritView::RefreshMysteryUI() {
  auto& mystery = GetSystem<MysterySystem>();
  ui->StoreyNum->SetText(mystery.CurrentFloor().Name);
  ui->ExpText->SetText("修炼速度: {}真元/分钟", StaticHelper::ToShowNumber(mystery.ExpPerMinute()));
  ui->ExpTipsObj->SetActive(mystery.GetOnHookTime().isOverCap);
}

}  // namespace Game

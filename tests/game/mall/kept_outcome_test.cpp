// What the player is shown of an outcome that gives or takes waits for the disk: on one that answers nothing, however
// long the game waits, the screen says so and shows nothing of the outcome; a kill then undoes it whole, and once the
// disk answers, it is shown.
#include "game/companions/immortal/immortal_select_talent_view.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/companions/partner/partner_system.h"
#include "game/companions/partner/partner_view.h"
#include "game/companions/relic/relic_view.h"
#include "game/companions/talent_tree/talent_tree_view.h"
#include "game/hub/home/vital_spirit_view.h"
#include "game/hub/hub_screens.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/hub/welkin/welkin_main_view.h"
#include "game/hub/welkin/welkin_widgets.h"
#include "game/items/bag/item_bag_tip_view.h"
#include "game/items/bag/item_bag_view.h"
#include "game/items/souls/general_soul_bag_view.h"
#include "game/items/souls/soul_fragments.h"
#include "game/items/souls/soul_up_level_view.h"
#include "game/liferun/life_cycle.h"
#include "game/liferun/settlement/finish_view.h"
#include "game/liferun/settlement/settlement_system.h"
#include "game/liferun/start/assign_attr_view.h"
#include "game/liferun/start/new_life.h"
#include "game/liferun/story/plot_manager.h"
#include "game/mall/box/box_ad_ctrl.h"
#include "game/mall/lucky/lucky_result_view.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/lucky/lucky_view.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/user/acquire_power_view.h"
#include "game/state/user/user_model.h"
#include "game/state/user/user_system.h"
#include "mall_test.h"
#include "storage/storage_manager.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

class KeptOutcomeTest;

struct Outcome {
  std::string name;
  void (*begin)(KeptOutcomeTest&);  // on an account that has just started, once the disk has stopped
  bool (*isShown)(const KeptOutcomeTest&);
  bool (*isUndone)();                           // after a kill and a start
  void (*prepare)(KeptOutcomeTest&) = nullptr;  // while the disk still answers
};

// What the account held before the outcome, and what the stores' screens and the toasts have said since.
struct Before {
  int currency = 0;
  int vouchers = 0;
  bool isAnnounced = false;
  std::vector<std::string> toasts;
  int id = 0;         // the partner, soul or item that the outcome is about
  int level = 0;      // its level, or its count
  std::string shown;  // a count or an offer that a screen showed
};
Before before;

bool IsToasted(std::string_view text) {
  return std::ranges::any_of(before.toasts,
                             [text](const std::string& toast) { return toast.find(text) != std::string::npos; });
}

class KeptOutcomeTest : public MallTest, public testing::WithParamInterface<Outcome> {
 public:
  using MallTest::Click;
  using MallTest::ClickText;
  using MallTest::Count;
  using MallTest::kLingYu;
  using MallTest::Open;
  using MallTest::Shows;
  using MallTest::StepSeconds;

  // A store's screen with enough of its currency for one purchase or one restock.
  void OpenStore(int tab, MallType store) {
    const int currency = ItemHelper::GetItemByFlag(MallSystem::CurrencyOf(store))->ID;
    SetCount(currency, 10'000);
    before = {.currency = Count(currency)};
    Open<StoreMainView>(StoreMainViewParam{.TabType = tab});
    StepSeconds(0.5);
    RegisterEvent<MallRefreshEvent>([](const MallRefreshEvent&) { before.isAnnounced = true; });
  }
  static bool IsStoreUndone(MallType store) {
    return Count(ItemHelper::GetItemByFlag(MallSystem::CurrencyOf(store))->ID) == before.currency;
  }

  // Advertisements are paid by a voucher, of which the account has one, and nothing is asked.
  void PayByVoucher() {
    SetSwitches({.freeAd = false});
    ItemHelper::AddItem(kVoucherItemId, 1);
    GetModel<UserModel>().AutoSkipAd = true;
    before = {.vouchers = Count(kVoucherItemId)};
    RegisterEvent<ToastShownEvent>([](const ToastShownEvent& toast) { before.toasts.push_back(toast.content); });
  }

  void WatchToasts() {
    RegisterEvent<ToastShownEvent>([](const ToastShownEvent& toast) { before.toasts.push_back(toast.content); });
  }

  // A partner's relic, asleep, with what it takes to wake it.
  void OpenRelic() {
    before = {};
    WatchToasts();
    for (const int partner : GetModel<PartnerModel>().PartnerIds()) {
      const Relic* relic = GetSystem<PartnerSystem>().GetRelicByPartnerId(partner);
      if (!relic || !relic->RelicCfg() || !relic->GetNextLevelData()) continue;
      // Her favour allows the first step.
      if (const RelicStageData* first = relic->GetNextStageRelicData())
        GetModel<PartnerModel>().partnerStage[partner] = first->ConditionStage;
      for (const auto& [id, count] : relic->GetNextLevelData()->ConsumeGoods) ItemHelper::AddItem(id, count);
      const cfg::item::Simple cost = relic->GetNextLevelData()->ConsumeGoods.at(0);
      before.id = partner;
      before.currency = Count(cost.Id);
      before.level = cost.Id;
      Open<RelicView>(RelicViewParam{.PartnerId = partner});
      return;
    }
    FAIL() << "no partner has a relic";
  }
  static bool IsRelicUndone() {
    return GetModel<PartnerModel>().GetRelicCurStageAndLevelByPartnerId(before.id) == RelicRank{} &&
           Count(before.level) == before.currency;
  }

  // The first soul's screen, at `level`, with the fragments of one more level and one all-purpose fragment.
  void OpenSoul(int level) {
    before = {};
    WatchToasts();
    const SoulBaseCfg& soul = *ConfigManager::Tables().SoulBase.begin();
    GetModel<GeneralSoulModel>().setSoulLevel(soul.ID, level, true);
    // At the top, enough to decompose.
    ItemHelper::AddItem(soul.PieceID, std::max(GetSystem<GeneralSoulSystem>().GetNextLevelCost(soul.ID) + 1,
                                               FragmentOf(soul).ExChangeRadio));
    ItemHelper::AddItem(AllPurposeFragmentOf(soul).ID, 1);
    before.id = soul.ID;
    before.level = level;
    before.currency = Count(soul.PieceID);
    before.vouchers = Count(AllPurposeFragmentOf(soul).ID);
    Open<SoulUpLevelView>(SoulViewParam{.SoulID = soul.ID});
  }
  static bool IsSoulUndone() {
    const SoulBaseCfg& soul = ConfigManager::Tables().SoulBase.Get(before.id);
    return GetModel<GeneralSoulModel>().getSoulLevel(soul.ID) == before.level &&
           Count(soul.PieceID) == before.currency && Count(AllPurposeFragmentOf(soul).ID) == before.vouchers;
  }

  // An immortal's first stage offered, whose 刷新 a voucher pays.
  void OfferImmortalGift() {
    PayByVoucher();
    ImmortalSystem& immortal = GetSystem<ImmortalSystem>();
    immortal.ConfirmImmortalType(ConfigManager::Tables().Immortals.begin()->ImmortalType);
    GetModel<ImmortalModel>().isWatchAD = 0;
    Open<ImmortalSelectTalentView>(
        ImmortalSelectTalentViewParam{.talentID = immortal.StandingOffer(), .immortalCfg = immortal.NextStage()});
    before.shown = GetSingletonView<ImmortalSelectTalentView>()->ui->talentAttrDes->PlainText();
  }

  // The stamina screen over the home screen, with room for more.
  void OpenStamina() {
    PayByVoucher();
    UserModel& user = GetModel<UserModel>();
    user.ChangePower(-user.Power());
    Open<AcquirePowerView>();
    StepSeconds(0.5);
    before.shown = StaminaShown();
  }
  static std::string StaminaShown() {
    const Handle<AcquirePowerView> view = GetSingletonView<AcquirePowerView>();
    return view && view->IsOpen() ? view->ui->powerText->PlainText() : "";
  }

  // The home screen with five points placed, which a reset gives back.
  void PlacePoints() {
    PayByVoucher();
    VitalSpiritModel& points = GetModel<VitalSpiritModel>();
    points.Level = 5;
    points.Addpoint = 0;
    points.ZH = 5;
    SendEvent(VitalSpiritExpChangeEvent{});
    StepSeconds(0.5);
    before.shown = PointsShown();
  }
  static std::string PointsShown() {
    const Handle<VitalSpiritView> view = GetSingletonView<VitalSpiritView>();
    return view && view->IsOpen() ? view->ui->textCanUsedPoint->PlainText() : "";
  }

  // Every text that a screen holds, joined: what it shows of an outcome, whatever covers it.
  template <class V>
  static std::string TextsOf() {
    const Handle<V> view = GetSingletonView<V>();
    if (!view || !view->IsOpen()) return "";
    std::string joined;
    for (const Handle<Text>& text : view->ViewObject()->template GetComponentsInChildren<Text>())
      joined += text->PlainText() + "|";
    return joined;
  }

  // The first of the talent tree's elixirs, two of them, on their sheet.
  void OpenElixirs() {
    before = {};
    WatchToasts();
    const auto elixir = std::ranges::find_if(ConfigManager::Tables().Item, [](const cfg::item::ItemCfg& row) {
      return row.Type == 3 && row.ChildSign == "GF" && row.BagType == OutsideBag && row.ExChange.Num > 0;
    });
    ASSERT_NE(elixir, ConfigManager::Tables().Item.end());
    ItemHelper::AddItem(elixir->ID, 2);
    before.id = elixir->ID;
    before.level = Count(elixir->ExChange.Id);
    Open<TalentTreeView>();
    Click("TalentTreeView/goodsBtn");
    StepSeconds(0.5);
    before.shown = TextsOf<TalentTreeView>();
  }
  static bool AreElixirsUndone() {
    const cfg::item::ItemCfg& elixir = *ItemHelper::GetItemCfg(before.id);
    return Count(elixir.ID) == 2 && Count(elixir.ExChange.Id) == before.level;
  }

  // The home bag's gifts, with three of one that converts into points.
  void OpenGifts() {
    before = {};
    WatchToasts();
    constexpr int kGiftsTab = 2;
    const auto gift = std::ranges::find_if(ConfigManager::Tables().Item, [](const cfg::item::ItemCfg& row) {
      return row.Type == kGiftsTab && row.BagType == OutsideBag && row.ExChange2.Num > 0;
    });
    ASSERT_NE(gift, ConfigManager::Tables().Item.end());
    ItemHelper::AddItem(gift->ID, 3);
    before.id = gift->ID;
    before.currency = Count(gift->ExChange2.Id);
    ItemBagViewParam home = ItemBagViewParam::Home();
    home.iTab = kGiftsTab;
    Open<ItemBagView>(home);
    StepSeconds(0.5);
    before.shown = TextsOf<ItemBagView>();
  }
  static bool IsBagUndone() {
    const cfg::item::ItemCfg& gift = *ItemHelper::GetItemCfg(before.id);
    return Count(gift.ID) == 3 && Count(gift.ExChange2.Id) == before.currency;
  }

  // A stamina pill's tip over the home bag, with room for what it gives.
  void OpenPill() {
    before = {};
    WatchToasts();
    const cfg::item::ItemPowerCfg& pill = *ConfigManager::Tables().ItemPower.begin();
    UserModel& user = GetModel<UserModel>();
    user.ChangePower(-user.Power());
    before.id = pill.ID;
    Open<ItemBagView>(ItemBagViewParam::Home());
    Open<ItemBagTipView>(ItemBagTipViewParam{.Item = ItemHelper::AddItem(pill.ID, 1)});
  }

  // 七星功's first node, with what it costs twice over.
  void OpenWelkin() {
    before = {};
    WatchToasts();
    const cfg::welkin::WelkinCfg& first = ConfigManager::Tables().Welkin.Get(WelkinModel::kFirstNodeId);
    for (const auto& cost : first.Expend) ItemHelper::AddItem(cost.Id, 2 * cost.Num);
    before.id = first.Expend.at(0).Id;
    before.currency = Count(before.id);
    Open<WelkinMainView>();
    StepSeconds(0.5);
    before.shown = TextsOf<WelkinMainView>();
  }
  static bool IsWelkinUndone() {
    return GetModel<WelkinModel>().WelkinNodeLevelDict.GetOr(WelkinModel::kFirstNodeId) == 0 &&
           Count(before.id) == before.currency;
  }

  // The first partner's screen, with two of a gift.
  void OpenPartner() {
    before = {};
    WatchToasts();
    const auto gift = std::ranges::find_if(ConfigManager::Tables().Gift, [](const cfg::item::ItemGiftCfg& row) {
      const cfg::item::ItemCfg* item = ItemHelper::GetItemCfg(row.ID);
      return item && item->JumpType == cfg::item::JumpType::JumpToFriend && item->BagType == OutsideBag;
    });
    ASSERT_NE(gift, ConfigManager::Tables().Gift.end());
    ItemHelper::AddItem(gift->ID, 2);
    before.id = ConfigManager::Constants().FriendViewSort.at(0);
    before.level = GetModel<PartnerModel>().partnerFavorability.GetOr(before.id);
    before.currency = gift->ID;
    Open<PartnerView>();
    StepSeconds(0.5);
    before.shown = TextsOf<PartnerView>();
  }
  static bool IsGiftUndone() {
    return GetModel<PartnerModel>().partnerFavorability.GetOr(before.id) == before.level && Count(before.currency) == 2;
  }

  // The lucky draw's screen, whose one draw is free. The draw hides the screen's panels until its effect has played,
  // so what it shows of the one draw is read from the widgets themselves, as they will be shown again.
  void OpenLucky() {
    before = {};
    Open<LuckyView>();
    StepSeconds(0.5);
    before.shown = OneDrawShown();
  }
  static std::string OneDrawShown() {
    const Handle<LuckyView> view = GetSingletonView<LuckyView>();
    return view && view->IsOpen() ? view->ui->oneText->PlainText() + "|" + view->ui->txtTime->PlainText() : "";
  }

  // The limited store's boxes, of which the first opening of the day is free.
  void OpenBoxes() {
    before = {};
    Open<LimitedMallView>(LimitedMallViewParam{.CurIndex = LimitedMallViewParam::kBoxesPage});
    StepSeconds(0.5);
    before.level = GetModel<MallModel>().GetBoxADLeftNum(cfg::ADBoxType::Weapon);
    before.shown = BoxesShown();
  }
  // What the boxes say of their openings, but for the countdowns, which run on.
  static std::string BoxesShown() {
    const Handle<LimitedMallView> view = GetSingletonView<LimitedMallView>();
    if (!view || !view->IsOpen()) return "";
    std::string shown;
    for (const Handle<BoxAdCtrl>& box : view->ui->BoxAdCtrls)
      shown += fmt::format("{}{}|", box->txtLeftTimes->PlainText(), box->freeTag->IsActiveSelf() ? "免" : "");
    return shown;
  }
  // The home's stamina, on its bar.
  static std::string HomeStaminaShown() {
    const Handle<VitalSpiritView> view = GetSingletonView<VitalSpiritView>();
    return view && view->IsOpen() ? view->ui->PowerSlider->label->PlainText() : "";
  }

  // 七星功's screen, whose box a voucher opens.
  void OpenWelkinBox() {
    PayByVoucher();
    Open<WelkinMainView>();
    StepSeconds(0.5);
    before.shown = GetSingletonView<WelkinMainView>()->ui->ADBtnText->PlainText();
  }

  // A life of the main story that has ended with goods, paid for by a voucher and with nothing asked.
  void EndALife() {
    PayByVoucher();
    CloseView<VitalSpiritView>();
    PlotManager::Instance().PlotType = PLOTTYPE::PlotType1;
    CurrentLife().SetLifeCurr(60);
    GameStorageSystem::SaveData();
    StaticHelper::DeadAction(false);
    StepSeconds(1);
    // The mall makes an offer after a death.
    if (!IsTopView<FinishView>()) GetTopView()->Close();
    ASSERT_TRUE(WaitUntil(&IsTopView<FinishView>));
    ASSERT_TRUE(GetSystem<SettlementSystem>().IsHasGoods());
  }
};

const Outcome kOutcomes[] = {
    {.name = "free_draw",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Open<LuckyView>();
           test.Click("LuckyView/oneBtn");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsViewOpen<LuckyResultView>(); },
     .isUndone = [] { return GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId); }},
    {.name = "purchase",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Open<RechargeView>();
           test.ClickText("6元");
           test.Click("PaymentSheetView/confirmButton");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsViewOpen<GainsDialogView>(); },
     .isUndone = [] { return KeptOutcomeTest::Count(KeptOutcomeTest::kLingYu) == 0; }},
    {.name = "soul_offer",
     .begin = [](KeptOutcomeTest& test) { test.Open<AssignAttrView>(); },
     // Looked for in its own screen, which 正在保存… covers while the disk does not answer.
     .isShown =
         [](const KeptOutcomeTest&) {
           const Handle<AssignAttrView> view = GetSingletonView<AssignAttrView>();
           return view && view->IsOpen() && view->ui->SoulContent->Count() > 0;
         },
     .isUndone = [] { return KeptSoulOffer().empty(); }},
    {.name = "claim",
     .begin = [](KeptOutcomeTest&) { ShowGains({.items = {{KeptOutcomeTest::kLingYu, 7}}}); },
     .isShown = [](const KeptOutcomeTest& test) { return test.Shows("x7"); },
     .isUndone = [] { return KeptOutcomeTest::Count(KeptOutcomeTest::kLingYu) == 0; }},
    // Goes home with the goods multiplied; a kill before leaves the voucher, and the settlement's choice is offered.
    {.name = "multiplied_settlement",
     .begin = [](KeptOutcomeTest& test) { test.Click("FinishView/buttonThreeTimes"); },
     .isShown = [](const KeptOutcomeTest&) { return !IsViewOpen<FinishView>(); },
     .isUndone =
         [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers && IsViewOpen<CommonSelectView>(); },
     .prepare = [](KeptOutcomeTest& test) { test.EndALife(); }},
    {.name = "points_purchase",
     .begin = [](KeptOutcomeTest& test) { test.Click("GridView/0/BuyBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return before.isAnnounced; },
     .isUndone = [] { return KeptOutcomeTest::IsStoreUndone(MallType::CollectMall); },
     .prepare = [](KeptOutcomeTest& test) { test.OpenStore(StoreMainViewParam::kCollectTab, MallType::CollectMall); }},
    {.name = "jade_purchase",
     .begin = [](KeptOutcomeTest& test) { test.Click("GridView/0/BuyBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return before.isAnnounced; },
     .isUndone = [] { return KeptOutcomeTest::IsStoreUndone(MallType::LingYuMall); },
     .prepare = [](KeptOutcomeTest& test) { test.OpenStore(StoreMainViewParam::kLingYuTab, MallType::LingYuMall); }},
    {.name = "points_restock",
     .begin = [](KeptOutcomeTest& test) { test.Click("RefreshBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return before.isAnnounced; },
     .isUndone = [] { return KeptOutcomeTest::IsStoreUndone(MallType::CollectMall); },
     .prepare = [](KeptOutcomeTest& test) { test.OpenStore(StoreMainViewParam::kCollectTab, MallType::CollectMall); }},
    {.name = "jade_restock",
     .begin = [](KeptOutcomeTest& test) { test.Click("RefreshBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return before.isAnnounced; },
     .isUndone = [] { return KeptOutcomeTest::IsStoreUndone(MallType::LingYuMall); },
     .prepare = [](KeptOutcomeTest& test) { test.OpenStore(StoreMainViewParam::kLingYuTab, MallType::LingYuMall); }},
    {.name = "stamina_for_an_ad",
     .begin = [](KeptOutcomeTest&) { GetSystem<UserSystem>().WatchAdForPower(); },
     .isShown = [](const KeptOutcomeTest&) { return IsToasted("体力恢复"); },
     .isUndone =
         [] {
           return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers &&
                  GetSystem<UserSystem>().PowerAds().left == GetSystem<UserSystem>().PowerAds().total;
         },
     .prepare = [](KeptOutcomeTest& test) { test.PayByVoucher(); }},
    {.name = "points_reset",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Click("VitalSpiritView/buttonResetAttri");
           test.Click("CommonSelectView/buttonSure");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsToasted("重置真元成功"); },
     .isUndone = [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers; },
     .prepare = [](KeptOutcomeTest& test) { test.PayByVoucher(); }},
    {.name = "relic_step",
     .begin = [](KeptOutcomeTest& test) { test.Click("RelicView/UpBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return IsToasted("成功"); },
     .isUndone = &KeptOutcomeTest::IsRelicUndone,
     .prepare = [](KeptOutcomeTest& test) { test.OpenRelic(); }},
    {.name = "relic_box_count",
     .begin = [](KeptOutcomeTest& test) { test.Click("RelicView/ADBtn"); },
     .isShown =
         [](const KeptOutcomeTest&) {
           return GetSingletonView<RelicView>()->ui->ADBtnText->PlainText() != before.shown;
         },
     .isUndone = [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers; },
     .prepare =
         [](KeptOutcomeTest& test) {
           test.PayByVoucher();
           const int vouchers = before.vouchers;
           test.OpenRelic();
           test.StepSeconds(0.5);
           before.vouchers = vouchers;
           before.shown = GetSingletonView<RelicView>()->ui->ADBtnText->PlainText();
         }},
    // Looked for in the soul's own screen, which 正在保存… covers.
    {.name = "soul_level",
     .begin = [](KeptOutcomeTest& test) { test.Click("SoulUpLevelView/upLevelBtn"); },
     .isShown =
         [](const KeptOutcomeTest&) {
           const Handle<SoulUpLevelView> view = GetSingletonView<SoulUpLevelView>();
           return view->ui->levelText->PlainText() == std::to_string(before.level + 1);
         },
     .isUndone = &KeptOutcomeTest::IsSoulUndone,
     .prepare = [](KeptOutcomeTest& test) { test.OpenSoul(1); }},
    {.name = "souls_all_raised",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Click("GeneralSoulBagView/upAllBtn");
           test.ClickText("确定");
         },
     .isShown =
         [](const KeptOutcomeTest&) {
           return IsToasted("升级成功") || KeptOutcomeTest::TextsOf<GeneralSoulBagView>() != before.shown;
         },
     .isUndone = &KeptOutcomeTest::IsSoulUndone,
     .prepare =
         [](KeptOutcomeTest& test) {
           test.OpenSoul(1);
           CloseView<SoulUpLevelView>();
           test.Open<GeneralSoulBagView>();
           test.StepSeconds(0.5);
           before.shown = KeptOutcomeTest::TextsOf<GeneralSoulBagView>();
         }},
    {.name = "soul_fragment_exchange",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Click("SoulUpLevelView/exchangeBtn");
           test.Click("SoulConversionView/SureBtn");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsToasted("兑换成功"); },
     .isUndone = &KeptOutcomeTest::IsSoulUndone,
     .prepare =
         [](KeptOutcomeTest& test) {
           test.OpenSoul(1);
           // Short of the level by one, which the all-purpose fragment makes up.
           const SoulBaseCfg& soul = ConfigManager::Tables().SoulBase.Get(before.id);
           ItemHelper::UseItem(soul.PieceID, 2);
           before.currency = KeptOutcomeTest::Count(soul.PieceID);
         }},
    {.name = "soul_fragments_decomposed",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Click("SoulUpLevelView/decomposeBtn");
           test.Click("SoulExchangeView/SureBtn");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsToasted("成功分解"); },
     .isUndone = &KeptOutcomeTest::IsSoulUndone,
     .prepare = [](KeptOutcomeTest& test) { test.OpenSoul(ConfigManager::Constants().MaxSoulLevel); }},
    {.name = "immortal_refresh",
     .begin = [](KeptOutcomeTest& test) { test.Click("ImmortalSelectTalentView/refreshButton"); },
     .isShown =
         [](const KeptOutcomeTest&) {
           return GetSingletonView<ImmortalSelectTalentView>()->ui->talentAttrDes->PlainText() != before.shown;
         },
     .isUndone = [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers; },
     .prepare = [](KeptOutcomeTest& test) { test.OfferImmortalGift(); }},
    // Looked for in the screens' own texts, which 正在保存… covers.
    {.name = "talent_elixir",
     .begin = [](KeptOutcomeTest& test) { test.Click("elixirScrollView/0"); },
     .isShown = [](const KeptOutcomeTest&) { return KeptOutcomeTest::TextsOf<TalentTreeView>() != before.shown; },
     .isUndone = &KeptOutcomeTest::AreElixirsUndone,
     .prepare = [](KeptOutcomeTest& test) { test.OpenElixirs(); }},
    {.name = "talent_elixirs_all",
     .begin = [](KeptOutcomeTest& test) { test.Click("TalentTreeView/OneKeyBtn"); },
     .isShown =
         [](const KeptOutcomeTest&) {
           return IsToasted("使用道具成功") || KeptOutcomeTest::TextsOf<TalentTreeView>() != before.shown;
         },
     .isUndone = &KeptOutcomeTest::AreElixirsUndone,
     .prepare = [](KeptOutcomeTest& test) { test.OpenElixirs(); }},
    {.name = "bag_into_points",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Click("ItemBagView/ChangeBtn");
           test.ClickText("确定");
         },
     .isShown =
         [](const KeptOutcomeTest&) {
           return IsToasted("转化成功") || KeptOutcomeTest::TextsOf<ItemBagView>() != before.shown;
         },
     .isUndone = &KeptOutcomeTest::IsBagUndone,
     .prepare = [](KeptOutcomeTest& test) { test.OpenGifts(); }},
    {.name = "bag_exchange",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Click("GridView/0/BG");
           test.Click("ItemBagTipView/leftBtn");
           test.Click("ItemConsumablesView/Slider");
           test.Click("ItemConsumablesView/rightBtn");
         },
     .isShown =
         [](const KeptOutcomeTest&) {
           return IsToasted("转化成功") || KeptOutcomeTest::TextsOf<ItemBagView>() != before.shown;
         },
     .isUndone = &KeptOutcomeTest::IsBagUndone,
     .prepare = [](KeptOutcomeTest& test) { test.OpenGifts(); }},
    {.name = "stamina_pill",
     .begin = [](KeptOutcomeTest& test) { test.ClickText("使用"); },
     .isShown = [](const KeptOutcomeTest&) { return IsToasted("丹药使用成功"); },
     .isUndone = [] { return KeptOutcomeTest::Count(before.id) == 1; },
     .prepare = [](KeptOutcomeTest& test) { test.OpenPill(); }},
    {.name = "welkin_practice",
     .begin = [](KeptOutcomeTest& test) { test.Click("WelkinMainView/UpBtn"); },
     .isShown =
         [](const KeptOutcomeTest&) {
           return IsToasted("修炼成功") || KeptOutcomeTest::TextsOf<WelkinMainView>() != before.shown;
         },
     .isUndone = &KeptOutcomeTest::IsWelkinUndone,
     .prepare = [](KeptOutcomeTest& test) { test.OpenWelkin(); }},
    {.name = "partner_gift",
     .begin = [](KeptOutcomeTest& test) { test.Click("GiftsScrollView/0"); },
     .isShown = [](const KeptOutcomeTest&) { return KeptOutcomeTest::TextsOf<PartnerView>() != before.shown; },
     .isUndone = &KeptOutcomeTest::IsGiftUndone,
     .prepare = [](KeptOutcomeTest& test) { test.OpenPartner(); }},
    // The counts that screens redraw by themselves keep what they showed until the write lands.
    {.name = "stamina_count_on_screen",
     .begin = [](KeptOutcomeTest& test) { test.Click("AcquirePowerView/adButton"); },
     .isShown = [](const KeptOutcomeTest&) { return KeptOutcomeTest::StaminaShown() != before.shown; },
     .isUndone = [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers; },
     .prepare = [](KeptOutcomeTest& test) { test.OpenStamina(); }},
    {.name = "points_on_screen",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Click("VitalSpiritView/buttonResetAttri");
           test.Click("CommonSelectView/buttonSure");
           // Experience comes in while the write waits.
           SendEvent(VitalSpiritExpChangeEvent{});
         },
     .isShown = [](const KeptOutcomeTest&) { return KeptOutcomeTest::PointsShown() != before.shown; },
     .isUndone = [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers; },
     .prepare = [](KeptOutcomeTest& test) { test.PlacePoints(); }},
    {.name = "free_draw_on_screen",
     .begin = [](KeptOutcomeTest& test) { test.Click("LuckyView/oneBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return KeptOutcomeTest::OneDrawShown() != before.shown; },
     .isUndone = [] { return GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId); },
     .prepare = [](KeptOutcomeTest& test) { test.OpenLucky(); }},
    {.name = "box_count_on_screen",
     .begin = [](KeptOutcomeTest& test) { test.Click("Weapon/imgBtn"); },
     .isShown = [](const KeptOutcomeTest&) { return KeptOutcomeTest::BoxesShown() != before.shown; },
     .isUndone = [] { return GetModel<MallModel>().GetBoxADLeftNum(cfg::ADBoxType::Weapon) == before.level; },
     .prepare = [](KeptOutcomeTest& test) { test.OpenBoxes(); }},
    {.name = "welkin_box_count_on_screen",
     .begin = [](KeptOutcomeTest& test) { test.Click("WelkinMainView/ADBtn"); },
     .isShown =
         [](const KeptOutcomeTest&) {
           return GetSingletonView<WelkinMainView>()->ui->ADBtnText->PlainText() != before.shown;
         },
     .isUndone = [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers; },
     .prepare = [](KeptOutcomeTest& test) { test.OpenWelkinBox(); }},
    // Back on the home before 正在保存… comes up, which takes the focus from it.
    {.name = "stamina_on_the_home_again",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Click("AcquirePowerView/adButton");
           CloseView<AcquirePowerView>();
         },
     .isShown = [](const KeptOutcomeTest&) { return KeptOutcomeTest::HomeStaminaShown() != before.shown; },
     .isUndone = [] { return KeptOutcomeTest::Count(kVoucherItemId) == before.vouchers; },
     .prepare =
         [](KeptOutcomeTest& test) {
           test.OpenStamina();
           before.shown = KeptOutcomeTest::HomeStaminaShown();
         }},
};

TEST_P(KeptOutcomeTest, WaitsForADiskThatDoesNotAnswer) {
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "the disk answers" : "a kill");
    StartNewAccount();
    SetCount(kLingYu, 0);
    StepSeconds(1);
    if (GetParam().prepare) GetParam().prepare(*this);
    StepSeconds(1);
    StopDisk();
    GetParam().begin(*this);
    // Longer than a flush waits for the disk, and than a quit may take.
    StepSeconds(12);
    EXPECT_TRUE(Shows("正在保存…"));
    EXPECT_FALSE(GetParam().isShown(*this));
    // Nor does a dialog stand behind it saying that nothing was gained.
    EXPECT_FALSE(Shows("一无所获"));
    if (answers) {
      AnswerDisk();
      EXPECT_TRUE(WaitUntil([this] { return GetParam().isShown(*this); }));
      EXPECT_TRUE(WaitUntil([this] { return !Shows("正在保存…"); }));
    } else {
      Kill();
      AnswerDisk();
      Boot();
      EXPECT_TRUE(GetParam().isUndone());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, KeptOutcomeTest, testing::ValuesIn(kOutcomes),
                         [](const auto& outcome) { return outcome.param.name; });

}  // namespace
}  // namespace Game

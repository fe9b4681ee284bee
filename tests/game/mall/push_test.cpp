/*
 * Drives the timed gifts from milestone to expiry, and checks the form in which a push card is
 * uploaded. The fixture replaces the gift table with two rows of different durations, so that
 * order and expiry can be told apart. ReachBothMilestones sets the progress and then asks for the
 * check that puts gifts on sale; OnSale reads the result.
 */
#include "game/hub/mystery/mystery_model.h"
#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/mall/push/push_card_system.h"
#include "game/mall/push/push_gift_system.h"
#include "mall_test.h"
#include "storage/cloud/local_backend.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PushTest : public MallTest {
 protected:
  PushTest() {
    UseTables(R"(
      replace: [PushGift]
      PushGift:
        - {ID: 6401, ProductId: yuan6, PushType: [{PushSoulLevel: 20}, {PushSoulLevel: 10}], Duration: 7200, Param: [1, 1]}
        - {ID: 6402, ProductId: yuan18, PushType: [{PushMysteryDiff: 5}], Duration: 3600, Param: [0, 1]}
    )");
  }

  static PushGiftSystem& Gifts() { return GetSystem<PushGiftSystem>(); }
  // May be called again later in a test: the check then runs anew on milestones already met, which
  // is how repeated pushes are ruled out.
  static void ReachBothMilestones() {
    GetModel<VitalSpiritModel>().Level = 20;
    GetModel<MysteryModel>().PassDifficultList.push_back(5);
    Gifts().CheckPushGift(false);
  }
  static std::vector<std::string> OnSale() {
    std::vector<std::string> ids;
    for (const MallItemData& pack : Gifts().GetGiftPacks()) ids.push_back(pack.Id);
    return ids;
  }
};

TEST_F(PushTest, AGiftIsPushedOnceADayOrOnceForGoodAndExpires) {
  EXPECT_THAT(OnSale(), IsEmpty());
  ReachBothMilestones();
  // The gift that expires first leads: 6402 lasts 3600 seconds, 6401 7200.
  EXPECT_THAT(OnSale(), ElementsAre("6402", "6401"));
  EXPECT_EQ(GetModel<PushGiftModel>().PushGiftDataVeryDayDict.at("6401"), 1);
  const MallItemData expiring = Gifts().GetGiftPacks().front();
  ASSERT_TRUE(Gifts().GetHasUnlock());
  const std::int64_t firstExpiry = Gifts().MinTime;

  JumpClock(kHour);
  ReachBothMilestones();
  EXPECT_THAT(OnSale(), ElementsAre("6401"));
  EXPECT_TRUE(Gifts().GetHasUnlock());
  // With 6402 expired, the earliest end is that of 6401, 7200 - 3600 seconds later. A renewed 6401
  // would end later still.
  EXPECT_EQ(Gifts().MinTime, firstExpiry + kHour);
  Mall().BuyItemUseRMB(expiring);
  EXPECT_THAT(TakeToasts(), testing::Contains("该商品已下架"));

  Deliver("6401");
  EXPECT_FALSE(Gifts().GetHasUnlock());
  Restart(kDay);
  ReachBothMilestones();
  // The next day brings back 6402 but not 6401.
  EXPECT_THAT(OnSale(), ElementsAre("6402"));
}

TEST_F(PushTest, TheSwitchesStopAllGiftsOrListThemForGood) {
  SetSwitches({.pay = false});
  ReachBothMilestones();
  EXPECT_THAT(OnSale(), IsEmpty());
  SetSwitches({.monthCard = false});
  // Now in the table's order, not by expiry as when gifts are pushed.
  EXPECT_THAT(OnSale(), ElementsAre("6401", "6402"));
}

TEST_F(PushTest, ADownloadedRecordTakesThePlaceOfTheLocalOne) {
  GetModel<PushGiftModel>().DownloadCloudGameSave(
      {{"PushGiftSaveData", R"({"PushGiftDataUnixTimeDict": {"6402": 2000000000}})"}});
  EXPECT_EQ(Gifts().MinTime, 2'000'000'000);
  // No milestone is reached in this test, so 6402 can only come from the downloaded time.
  EXPECT_THAT(OnSale(), ElementsAre("6402"));
}

TEST_F(PushTest, ACardIsUploadedWithItsRewardsAsJsonText) {
  JsonValue request;
  Global<LocalBackend>().Serve<JsonValue>("CreateOrUpdatePushCardCfgData", [&request](const JsonValue& json) {
    request = json;
    return ResponseBase{.errorCode = 7};
  });
  cfg::PushCardCfg card{.Id = 1, .Type = cfg::PushCardType::Recharge, .CardId = 2, .StartTime = 3, .EndTime = 5};
  EXPECT_EQ(Await(PushCardSystem::CreateOrUpdatePushCardCfgData(card)).errorCode, 7);
  // The rewards travel as a string inside the request, so an empty list is the text "null" and not
  // a JSON null.
  EXPECT_EQ(request.Dump(), R"({"id":1,"type":4,"cardId":2,"rewardDataList":"null","startTime":3,"endTime":5})");

  card.PushCardDataList = {{8, {9, 10}}};
  Await(PushCardSystem::CreateOrUpdatePushCardCfgData(card));
  EXPECT_EQ(request.Find("rewardDataList")->AsString(),
            R"({"RewardDataList":[{"reward_index":8,"reward_count":[9,10]}]})");
}

}  // namespace
}  // namespace Game

// The global constants: one row that tunes every feature. Times are seconds unless noted.
#pragma once

#include <string>
#include <vector>

#include "config/core/item.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "config/vec3.h"
#include "engine/core/fields.h"

namespace cfg {

struct VerticalDefine {
  int TreasureBlueWeight = 0;                  // the row's key, otherwise unread
  int TreasurePurpleWeight = 0;                // unread
  int TreasureOrangeWeight = 0;                // unread
  int TreasureOrangeAdvanceRefreshWeight = 0;  // unread
  int TreasureRedWeight = 0;                   // unread
  int TreasureMaxLevel = 0;                    // unread
  int InitPeriod = 0;                          // unread
  int TotalAssignAttr = 0;                     // points to distribute at birth
  std::string BeginPlot;                       // unread
  Vec3 FuncZhenyuan;                           // x·n² + y·n + z experience for level n
  int CommonRefreshStone = 0;                  // base price of refreshing the soul shop
  int OverXTalent = 0;                         // threshold of the talents that need a high attribute
  int ParamBattleXW = 0;                       // defence against special damage per XW
  int ParamBattleWK = 0;                       // defence against physical damage per WK
  int ParamBattleFK = 0;                       // defence against spells per FK
  int ParamBattleFail = 0;                     // damage per TZ that still wins
  int ParamBattleDead = 0;                     // damage per TZ that is still survived
  int TreatureAdNum = 0;                       // unread
  int IdRefuseRob = 0;                         // unread
  int StoneEachYearAddInit = 0;                // unread
  float RadioEachYearJJ = 0;                   // unread
  int ZhenYuanTimes = 0;                       // multiplier of a life's goods after an advertisement
  int MaxZhenYuanLvl = 0;                      // top level of the vital spirit
  std::string BattleHurtInfoWuLi;              // format, {0} to {4}
  std::string BattleHurtInfoFaShu;             // format, {0} to {4}
  std::string BattleHurtInfoFinall;            // format, {0} to {3}
  std::string BattleHurtInfoTeshu;             // format, {0} to {4}
  std::string MultiBattleHurtInfoWuLi;
  std::string MultiBattleHurtInfoFaShu;
  std::string MultiBattleHurtInfoFinall;
  std::string MultiBattleHurtInfoTeshu;
  std::string AttrDescB;  // grade words of the settlement
  std::string AttrDescA;
  std::string AttrDescS;
  std::string AttrDescSS;
  int TotalFavorability = 0;                     // unread
  int ConsumableBlueWeight = 0;                  // unread
  int ConsumablePurpleWeight = 0;                // unread
  int ConsumableOrangeWeight = 0;                // unread
  int ConsumableOrangeAdvanceRefreshWeight = 0;  // unread
  int ConsumableRedWeight = 0;                   // unread
  int AddPraticesReward = 0;                     // unread
  int AddPraticesInterval = 0;                   // unread
  int AddFemaleFavorabilityReward = 0;
  int AddFemaleFavorabilityInterval = 0;
  int MaxSoulLevel = 0;
  float SoulBaseAttrPercentage = 0;  // growth of a soul per level, as a fraction
  int PerHourAddEXP = 0;
  int SoulBuyRefreshStone = 0;  // added to the refresh price per year of age
  int MinDebrisGainsTimes = 0;  // unread
  int MaxDebrisGainsTimes = 0;  // unread
  int MinSoulGainsTimes = 0;    // unread
  int MaxSoulGainsTimes = 0;    // unread
  int MinGiftGainsTimes = 0;    // unread
  int MaxGiftGainsTimes = 0;    // unread
  int MinElixirGainsTimes = 0;  // unread
  int MaxElixirGainsTimes = 0;  // unread
  int DebrisADTimes = 0;        // unread
  int SoulADTimes = 0;          // unread
  int GiftADTimes = 0;          // unread
  int ElixirADTimes = 0;        // unread
  int MoneySeasonBase = 0;      // yearly stones
  int MoneySeasonExtraAdd = 0;  // one more yearly stone per this many held
  float AttrStar2 = 0;          // a soul's multiplier at two stars
  float AttrStar3 = 0;
  float AttrStar4 = 0;
  float AttrStar5 = 0;
  int ExtraAttr = 0;  // birth points for an advertisement
  int StoneByWatchAd = 0;
  std::vector<Role::AttrType> GFAttrList;  // attributes kept for techniques
  std::vector<Role::AttrType> ZFAttrList;  // for formations
  std::vector<Role::AttrType> FLAttrList;  // for talismans
  std::vector<Role::AttrType> DYAttrList;  // for pills
  int CollectMallProductNum = 0;           // rows drawn for the shelf
  int CollectMallRefreshTime = 0;
  int LingYuMallProductNum = 0;
  int LingYuMallRefreshTime = 0;
  int LimitedMallRefreshTime = 0;
  int LingYuMallRefreshDaoJuNum = 0;  // items spent on a manual reroll
  int CollectMallRefreshDaoJuNum = 0;
  std::string ChatGroupAndroidKey;  // unread
  std::string ChatGroupIosKey;      // unread
  std::string ChatGroupIosUid;      // unread
  int WatchBoxADCD = 0;
  int CloudGameSaveTime = 0;     // unread
  int MoneySeasonMaxNum = 0;     // most stones that earn the holding bonus
  int MysteryDiffcultMax = 0;    // top mystery floor
  int MysteryPromptlyNum = 0;    // quick claims a day
  int MysteryQuickDrawTime = 0;  // minutes of income in a quick claim
  int MysteryMoneySeasonBase = 0;
  int MysteryMoneySeasonExtraAdd = 0;
  std::vector<int> FriendViewSort;  // partner ids in screen order
  float AutoPlayPlotDelay = 0;
  float AutoQuickPlayPlotDelay = 0;
  int UserMaxPowerNum = 0;
  int PlotYears = 0;        // length of a full life
  int ConsumePowerNum = 0;  // stamina a life costs
  int QuickRepetitionMaxNum = 0;
  int RecoverPowerTime = 0;
  int RecoverPowerNum = 0;
  int EveryDayLinYuBuyPowerCount = 0;
  int EveryDayWatchAdPowerCount = 0;
  int EveryDayLinYuBuyPowerExtraCount = 0;
  int EveryDayWatchAdPowerExtraCount = 0;
  int EveryDayBuyPowerConsumeLinYu = 0;
  int EveryDayBuyPowerNum = 0;
  int EveryDayWatchAdPowerNum = 0;
  float DefaultHDCoefficient = 0;    // shield per XW + TZ
  std::vector<int> WelkinCondition;  // difficulty + 1, mystery floor and spirit level, each -1 for none
  int OverChargePrice = 0;           // yuan
  int OverChargeTotalValue = 0;
  std::string OverChargeBeginTime;  // "yyyy/MM/dd HH:mm"
  std::vector<int> MysteryDropItemTypeList;
  int NewbieTaskEndDayTime = 0;  // days
  std::string DovOrozOvoDesc;
  std::string DovOrozOvoTreasureDesc;
  int DovOrozOvoRequestPassTime = 0;  // clears a day that open the treasure
  int DovOrozOvoMoneySeasonBase = 0;
  int DovOrozOvoMoneySeasonExtraAdd = 0;
  std::vector<item::Simple> SidebarRewardList;

  MORVATH_FIELDS(TreasureBlueWeight, TreasurePurpleWeight, TreasureOrangeWeight, TreasureOrangeAdvanceRefreshWeight,
                 TreasureRedWeight, TreasureMaxLevel, InitPeriod, TotalAssignAttr, BeginPlot, FuncZhenyuan,
                 CommonRefreshStone, OverXTalent, ParamBattleXW, ParamBattleWK, ParamBattleFK, ParamBattleFail,
                 ParamBattleDead, TreatureAdNum, IdRefuseRob, StoneEachYearAddInit, RadioEachYearJJ, ZhenYuanTimes,
                 MaxZhenYuanLvl, BattleHurtInfoWuLi, BattleHurtInfoFaShu, BattleHurtInfoFinall, BattleHurtInfoTeshu,
                 MultiBattleHurtInfoWuLi, MultiBattleHurtInfoFaShu, MultiBattleHurtInfoFinall, MultiBattleHurtInfoTeshu,
                 AttrDescB, AttrDescA, AttrDescS, AttrDescSS, TotalFavorability, ConsumableBlueWeight,
                 ConsumablePurpleWeight, ConsumableOrangeWeight, ConsumableOrangeAdvanceRefreshWeight,
                 ConsumableRedWeight, AddPraticesReward, AddPraticesInterval, AddFemaleFavorabilityReward,
                 AddFemaleFavorabilityInterval, MaxSoulLevel, SoulBaseAttrPercentage, PerHourAddEXP,
                 SoulBuyRefreshStone, MinDebrisGainsTimes, MaxDebrisGainsTimes, MinSoulGainsTimes, MaxSoulGainsTimes,
                 MinGiftGainsTimes, MaxGiftGainsTimes, MinElixirGainsTimes, MaxElixirGainsTimes, DebrisADTimes,
                 SoulADTimes, GiftADTimes, ElixirADTimes, MoneySeasonBase, MoneySeasonExtraAdd, AttrStar2, AttrStar3,
                 AttrStar4, AttrStar5, ExtraAttr, StoneByWatchAd, GFAttrList, ZFAttrList, FLAttrList, DYAttrList,
                 CollectMallProductNum, CollectMallRefreshTime, LingYuMallProductNum, LingYuMallRefreshTime,
                 LimitedMallRefreshTime, LingYuMallRefreshDaoJuNum, CollectMallRefreshDaoJuNum, ChatGroupAndroidKey,
                 ChatGroupIosKey, ChatGroupIosUid, WatchBoxADCD, CloudGameSaveTime, MoneySeasonMaxNum,
                 MysteryDiffcultMax, MysteryPromptlyNum, MysteryQuickDrawTime, MysteryMoneySeasonBase,
                 MysteryMoneySeasonExtraAdd, FriendViewSort, AutoPlayPlotDelay, AutoQuickPlayPlotDelay, UserMaxPowerNum,
                 PlotYears, ConsumePowerNum, QuickRepetitionMaxNum, RecoverPowerTime, RecoverPowerNum,
                 EveryDayLinYuBuyPowerCount, EveryDayWatchAdPowerCount, EveryDayLinYuBuyPowerExtraCount,
                 EveryDayWatchAdPowerExtraCount, EveryDayBuyPowerConsumeLinYu, EveryDayBuyPowerNum,
                 EveryDayWatchAdPowerNum, DefaultHDCoefficient, WelkinCondition, OverChargePrice, OverChargeTotalValue,
                 OverChargeBeginTime, MysteryDropItemTypeList, NewbieTaskEndDayTime, DovOrozOvoDesc,
                 DovOrozOvoTreasureDesc, DovOrozOvoRequestPassTime, DovOrozOvoMoneySeasonBase,
                 DovOrozOvoMoneySeasonExtraAdd, SidebarRewardList)
  MORVATH_KINDS(
      {kind::Free,
       "TreasurePurpleWeight TreasureOrangeWeight TreasureOrangeAdvanceRefreshWeight TreasureRedWeight "
       "TreasureMaxLevel InitPeriod TreatureAdNum IdRefuseRob StoneEachYearAddInit RadioEachYearJJ TotalFavorability "
       "ConsumableBlueWeight ConsumablePurpleWeight ConsumableOrangeWeight ConsumableOrangeAdvanceRefreshWeight "
       "ConsumableRedWeight AddPraticesReward AddPraticesInterval MinDebrisGainsTimes MaxDebrisGainsTimes "
       "MinSoulGainsTimes MaxSoulGainsTimes MinGiftGainsTimes MaxGiftGainsTimes MinElixirGainsTimes "
       "MaxElixirGainsTimes DebrisADTimes SoulADTimes GiftADTimes ElixirADTimes CloudGameSaveTime OverXTalent "
       "FriendViewSort WelkinCondition MysteryDropItemTypeList"},
      {kind::Amount,
       "TotalAssignAttr FuncZhenyuan CommonRefreshStone MaxZhenYuanLvl AddFemaleFavorabilityReward "
       "AddFemaleFavorabilityInterval MaxSoulLevel SoulBaseAttrPercentage PerHourAddEXP SoulBuyRefreshStone "
       "MoneySeasonBase MoneySeasonExtraAdd ExtraAttr StoneByWatchAd CollectMallProductNum LingYuMallProductNum "
       "LingYuMallRefreshDaoJuNum CollectMallRefreshDaoJuNum WatchBoxADCD MoneySeasonMaxNum MysteryDiffcultMax "
       "MysteryPromptlyNum MysteryQuickDrawTime MysteryMoneySeasonBase MysteryMoneySeasonExtraAdd UserMaxPowerNum "
       "PlotYears ConsumePowerNum QuickRepetitionMaxNum RecoverPowerNum EveryDayLinYuBuyPowerCount "
       "EveryDayWatchAdPowerCount EveryDayLinYuBuyPowerExtraCount EveryDayWatchAdPowerExtraCount "
       "EveryDayBuyPowerConsumeLinYu EveryDayBuyPowerNum EveryDayWatchAdPowerNum DefaultHDCoefficient OverChargePrice "
       "OverChargeTotalValue NewbieTaskEndDayTime DovOrozOvoRequestPassTime DovOrozOvoMoneySeasonBase "
       "DovOrozOvoMoneySeasonExtraAdd"},
      {kind::Factor,
       "ParamBattleXW ParamBattleWK ParamBattleFK ParamBattleFail ParamBattleDead ZhenYuanTimes AttrStar2 AttrStar3 "
       "AttrStar4 AttrStar5"},
      {kind::Period,
       "CollectMallRefreshTime LingYuMallRefreshTime LimitedMallRefreshTime AutoPlayPlotDelay AutoQuickPlayPlotDelay "
       "RecoverPowerTime"})
};

}  // namespace cfg

// What the mall sells for money. A store row's ID is a package id; its MallItemCfg decides the purchase.
#pragma once

#include <string>
#include <vector>

#include "config/core/item.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace cfg::Mall {

// A price, as the server's product list names it.
struct ProductCfg {
  std::string ID;
  std::string Name;  // unread
  std::string Desc;  // unread
  int Cents = 0;
  std::string ThirdPartyId;  // unread

  MORVATH_FIELDS(ID, Name, Desc, Cents, ThirdPartyId)
  MORVATH_KINDS({kind::Amount, "Cents"})
};

// Part of the pack's format, though nothing reads it.
struct SpecialDescCfg {
  int ID = 0;
  std::string Desc;

  MORVATH_FIELDS(ID, Desc)
};

}  // namespace cfg::Mall

namespace cfg {

// The purchase record of one package: what it grants and which product prices it.
struct MallItemCfg {
  std::string PackageId;
  std::vector<item::Simple> GiftContent;
  std::string ProductId;
  std::string Name;  // unread

  const Mall::ProductCfg* ProductId_Ref = nullptr;

  MORVATH_FIELDS(PackageId, GiftContent, ProductId, Name)
};

}  // namespace cfg

namespace cfg::Mall {

// The month card, the forever cards and the passes.
struct CardMallCfg {
  std::string ID;
  std::string Name;
  std::string Desc;
  std::vector<item::Simple> DailyReward;
  std::vector<item::Simple> GiftContent;
  int AdFreeCount = 0;            // advertisements waived a day
  int AddTreasureBoxCount = 0;    // extra ad boxes a day
  int AddPartnerRelicCount = 0;   // extra relic boxes a day
  int AddRewardSS = 0;            // percent more SS in draws
  int AddQucikRepetitionNum = 0;  // extra quick repetitions a day
  int DailyExtraPowerTime = 0;    // unread
  std::string ProductId;
  std::string PackageId;
  int SpecialDescId = 0;

  const ProductCfg* ProductId_Ref = nullptr;
  const SpecialDescCfg* SpecialDescId_Ref = nullptr;

  MORVATH_FIELDS(ID, Name, Desc, DailyReward, GiftContent, AdFreeCount, AddTreasureBoxCount, AddPartnerRelicCount,
                 AddRewardSS, AddQucikRepetitionNum, DailyExtraPowerTime, ProductId, PackageId, SpecialDescId)
  MORVATH_KINDS({kind::Free, "DailyExtraPowerTime SpecialDescId"},
                {kind::Amount,
                 "AdFreeCount AddTreasureBoxCount AddPartnerRelicCount AddRewardSS AddQucikRepetitionNum"})
};

// A lasting bonus to the mystery mode's idle income.
struct MysteryCardMallCfg {
  std::string ID;
  std::string Name;
  std::string Desc;
  std::vector<item::Simple> GiftContent;
  int PercentZY = 0;    // on experience
  int PercentLY = 0;    // on LingYu
  int PercentDrop = 0;  // on the chance of an item
  int AugmentTime = 0;  // minutes added to the idle limit
  std::string ProductId;
  std::string PackageId;
  int SpecialDescId = 0;

  const ProductCfg* ProductId_Ref = nullptr;
  const SpecialDescCfg* SpecialDescId_Ref = nullptr;

  MORVATH_FIELDS(ID, Name, Desc, GiftContent, PercentZY, PercentLY, PercentDrop, AugmentTime, ProductId, PackageId,
                 SpecialDescId)
  MORVATH_KINDS({kind::Free, "SpecialDescId"}, {kind::Amount, "PercentZY PercentLY PercentDrop AugmentTime"})
};

// The privilege that adds the newbie tasks' extra rewards.
struct PrivilegeMallCfg {
  std::string ID;
  std::string Name;
  std::vector<item::Simple> GiftContent;
  std::string ProductId;
  std::string PackageId;

  const ProductCfg* ProductId_Ref = nullptr;

  MORVATH_FIELDS(ID, Name, GiftContent, ProductId, PackageId)
};

// A pack of the recharge screen.
struct RechargeCfg {
  std::string ID;
  std::vector<std::string> GoodsRes;  // atlas and sprite
  std::string Name;
  std::vector<item::Simple> GiftContent;
  std::string ProductId;
  std::string PackageId;

  const ProductCfg* ProductId_Ref = nullptr;

  MORVATH_FIELDS(ID, GoodsRes, Name, GiftContent, ProductId, PackageId)
};

// A bundle of advertisement vouchers.
struct SkipAdBundleCfg {
  std::string ID;
  std::string Name;
  std::string Desc;
  std::vector<item::Simple> GiftContent;
  std::string SkeletonPath;
  std::vector<float> SkeletonPosition;  // x, y, z
  std::string ProductId;
  std::string PackageId;

  const ProductCfg* ProductId_Ref = nullptr;

  MORVATH_FIELDS(ID, Name, Desc, GiftContent, SkeletonPath, SkeletonPosition, ProductId, PackageId)
  MORVATH_KINDS({kind::Free, "SkeletonPosition"})
};

// The level pass.
struct UpgradeRewardCfg {
  std::string ID;
  std::string Name;
  std::vector<item::Simple> GiftContent;
  std::string ProductId;
  std::string PackageId;

  const ProductCfg* ProductId_Ref = nullptr;

  MORVATH_FIELDS(ID, Name, GiftContent, ProductId, PackageId)
};

// A gift pack that is bought once.
struct OverflowGiftCfg {
  std::string ID;
  std::string Name;
  std::string Desc;
  std::string NameRes;  // unread
  std::string SkRes;    // skeleton shown on its page
  std::string OverDesc;
  Engine::Vec2 SkPos;
  float SkScale = 0;
  std::vector<item::Simple> GiftContent;
  std::string ProductId;
  std::string PackageId;

  const ProductCfg* ProductId_Ref = nullptr;

  MORVATH_FIELDS(ID, Name, Desc, NameRes, SkRes, OverDesc, SkPos, SkScale, GiftContent, ProductId, PackageId)
  MORVATH_KINDS({kind::Free, "SkPos SkScale"})
};

}  // namespace cfg::Mall

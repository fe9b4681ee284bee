// The mall's shelves, bundles and pushed gifts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/core/item.h"
#include "config/core/quality.h"
#include "config/feature/mall_package.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace cfg {

// The screen that offers a bundle.
enum class BundleType { Gacha, Talent, Weapon };
MORVATH_ENUM(BundleType, Gacha, Talent, Weapon)

}  // namespace cfg

namespace cfg::Mall {

// An entry of a shelf that is rerolled by weight and paid for with items.
struct CollectMallCfg {
  std::string ID;
  std::vector<std::string> GoodsRes;  // atlas and sprite, or empty for the first item's icon
  std::string GiftName;
  std::vector<item::Simple> GiftContent;
  int Price = 0;
  std::string DiscountLabel;  // any text switches the discount corner on
  int DiscountPrice = 0;      // charged in place of Price unless 0
  int RestrictionsNum = 0;    // purchases per reroll
  int Weight = 0;

  MORVATH_FIELDS(ID, GoodsRes, GiftName, GiftContent, Price, DiscountLabel, DiscountPrice, RestrictionsNum, Weight)
  MORVATH_KINDS({kind::Amount, "Price DiscountPrice RestrictionsNum"}, {kind::Weight, "Weight"})
};

using LingYuMallCfg = CollectMallCfg;

// A paid pack of the limited shelf.
struct LimitedMallCfg {
  std::string ID;
  TypeQuality Quality = TypeQuality::B;
  std::string Name;
  std::vector<item::Simple> GiftContent;
  int RestrictionsNum = 0;  // purchases per period
  std::string ProductId;
  std::string PackageId;

  const ProductCfg* ProductId_Ref = nullptr;

  MORVATH_FIELDS(ID, Quality, Name, GiftContent, RestrictionsNum, ProductId, PackageId)
  MORVATH_KINDS({kind::Amount, "RestrictionsNum"})
};

// A bundle that is bought once.
struct ItemBundleCfg {
  std::string ID;
  std::string Name;
  BundleType Type{};
  std::string Desc;
  std::string OverDesc;
  std::vector<item::Simple> GiftContent;
  std::string ProductId;
  std::string PackageId;

  const ProductCfg* ProductId_Ref = nullptr;

  MORVATH_FIELDS(ID, Name, Type, Desc, OverDesc, GiftContent, ProductId, PackageId)
};

// The subtypes of PushGiftType. Each value is the type id that stands for it in the pack.
enum class PushGiftKind {
  PushPlotDiff = -1052096678,
  PushMysteryDiff = 1057670800,
  PushSoulLevel = -1935852291,
};
MORVATH_ENUM(PushGiftKind, PushPlotDiff, PushMysteryDiff, PushSoulLevel)

// What pushes a gift: a passed difficulty, a cleared floor or a vital-spirit level.
struct PushGiftType {
  PushGiftKind Kind = PushGiftKind::PushPlotDiff;
  int Difficult = 0;
  int Level = 0;

  // Whether this subtype has the named field.
  bool Has(std::string_view field) const {
    if (field == "Difficult") return Kind == PushGiftKind::PushPlotDiff || Kind == PushGiftKind::PushMysteryDiff;
    if (field == "Level") return Kind == PushGiftKind::PushSoulLevel;
    return true;
  }

  MORVATH_FIELDS(Difficult, Level)
  MORVATH_KINDS({kind::Free, "Difficult Level"})
};

// A gift pack that is offered for a while when a condition is reached.
struct PushGiftCfg {
  std::string ID;
  std::vector<PushGiftType> PushType;
  std::string Name;
  std::vector<item::Simple> GiftContent;
  std::string ResSk;  // skeleton of the pop-up
  Engine::Vec2 SkPos;
  float SkScale = 0;
  int Duration = 0;  // seconds on offer
  std::string Desc;
  std::vector<int> Param;  // [0 if the count restarts daily, most pushes]
  std::string ProductId;
  std::string PackageId;
  int SpecialDescId = 0;

  const ProductCfg* ProductId_Ref = nullptr;
  const SpecialDescCfg* SpecialDescId_Ref = nullptr;

  MORVATH_FIELDS(ID, PushType, Name, GiftContent, ResSk, SkPos, SkScale, Duration, Desc, Param, ProductId, PackageId,
                 SpecialDescId)
  MORVATH_KINDS({kind::Free, "SkPos SkScale Param SpecialDescId"}, {kind::Period, "Duration"})
};

}  // namespace cfg::Mall

// A game whose souls, holdings and fetters are a few small rows.
#pragma once

#include "framework/extension/string_extension.h"
#include "game/items/bag/item_bag_system.h"
#include "game/items/elixirs/consumable_system.h"
#include "game/items/fetters/fetter_system.h"
#include "game/items/formations/zhen_fa_system.h"
#include "game/items/souls/general_soul_system.h"
#include "game/items/talismans/fu_lu_system.h"
#include "game/items/techniques/treasure_system.h"
#include "game/progression/tasks/task_events.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "support/game_test.h"

namespace Game {

// The fixture gives the tests a small rule set whose results can be worked out by hand, short ways
// to the systems, and recorders for toasts and task progress.
class ItemsTest : public GameTest {
 protected:
  // The values must match the rows in the constructor. There a soul, technique, formation,
  // talisman or elixir has the same ID as its item, so one constant serves for both tables. The
  // enum is unscoped so that it passes as an int. kBox has a row in ItemRandom but none in Item
  // here.
  enum Id {
    kSword = 1,
    kBell = 2,
    kSwordPiece = 11,
    kBellPiece = 12,
    kEssence = 13,
    kPoints = 14,
    kGift = 15,
    kPill = 16,
    kBreath = 21,
    kCurse = 22,
    kFence = 31,
    kStoneSkin = 41,
    kFireWard = 42,
    kLuck = 51,
    kWit = 52,
    kBox = 60,
  };

  // The tables are set in the constructor, before SetUp runs, so derived fixtures can patch them
  // further. The level row expands to levels 1 to 19 at 2 * level fragments, for example 8 at
  // level 4, which makes 20 the top. Expected numbers in the tests come from these rows, so
  // changing a price, rate or attribute here means working those out again.
  ItemsTest() {
    UseTables(R"(
      Vertical: {SoulBaseAttrPercentage: 0.1, AttrStar2: 1.5, AttrStar3: 2, CommonRefreshStone: 40, SoulBuyRefreshStone: 2}
      replace: [SoulBase, SoulTalent, SoulUpLevel, Treasure, ZhenFa, ItemFuLu, Consumable, Fetters]
      Item:
        - {ID: 1, Name: 剑, Type: 1, TabType: 1, BagType: 2, Quality: S}
        - {ID: 2, Name: 钟, Type: 1, TabType: 1, BagType: 2, Quality: B}
        - {ID: 11, Name: 剑屑, Type: 1, TabType: 1, BagType: 1, ExChange: {13: 1}, ExChangeRadio: 5, ExChange2: {14: 10}, JumpType: JumpToTreasure}
        - {ID: 12, Name: 钟屑, Type: 1, TabType: 1, BagType: 1, ExChange: {13: 2}, ExChangeRadio: 5, ExChange2: {14: 10}}
        - {ID: 13, Name: 精粹, Type: 7, TabType: 4, BagType: 1}
        - {ID: 14, Name: 点数}
        - {ID: 15, Name: 花, Type: 2, TabType: 2, BagType: 1, Quality: A, ExChange2: {14: 3}}
        - {ID: 16, Name: 醒神丸, Type: 7, TabType: 4, BagType: 1, ChildSign: Power, JumpType: JumpToNUByUse}
        - {ID: 21, Name: 吐纳, Type: 2, TabType: 2, BagType: 2, BuyPrice: {14: 30}}
        - {ID: 22, Name: 邪功, Type: 2, TabType: 2, BagType: 2}
        - {ID: 31, Name: 篱笆, Type: 3, TabType: 3, BagType: 2, BuyPrice: {14: 50}}
        - {ID: 41, Name: 石符, Type: 4, TabType: 4, BagType: 2, BuyPrice: {14: 5}}
        - {ID: 42, Name: 火符, Type: 4, TabType: 4, BagType: 2, BuyPrice: {14: 5}}
        - {ID: 51, Name: 运丹, Type: 5, BagType: 2}
        - {ID: 52, Name: 慧丹, Type: 5, BagType: 2}
      SoulBase:
        - {ID: 1, ItemID: 1, PieceID: 11, BaseEffect: {XW: 10, TZ: 20}, FettersID: [1], SellPriceList: [100, 200, 300, 400, 500]}
        - {ID: 2, ItemID: 2, PieceID: 12, BaseEffect: {WK: 10}, SellPriceList: [10, 20, 30, 40, 50]}
      SoulUpLevel: [{for: {level: 1..19}, Level: level, NeedSoul: 2 * level}]
      SoulTalent:
        - {STalentID: a, SoulID: 1, Level: 1, Star: 1, TalentID: 1}
        - {STalentID: b, SoulID: 1, Level: 1, Star: 3, TalentID: 2}
        - {STalentID: c, SoulID: 1, Level: 5, Star: 1, TalentID: 3}
      Talent: [{ID: 1, Desc: 初悟, AddAttrs: {ML: 1}}, {ID: 2, Desc: 再悟, AddAttrs: {ML: 2}}, {ID: 3, Desc: 大悟, AddAttrs: {ML: 9}}]
      Treasure:
        - {ID: 21, ItemID: 21, AddAttr: {ZH: 10}, FetterIdList: [1]}
        - {ID: 22, ItemID: 22, AddAttr: {ZH: -15, QY: -4}, ToFabaoAttr: {XWP: -20}, FetterIdList: [2]}
      ZhenFa: [{ID: 31, ItemID: 31, AddAttr: {FK: 7}, ToFabaoAttr: {XWP: 50}, FetterIdList: [1, 2]}]
      ItemFuLu:
        - {ID: 41, ItemID: 41, AddAttr: {WuliI: 30}, ToFabaoAttr: {WKP: 100}}
        - {ID: 42, ItemID: 42, AddAttr: {Huo: 20}}
      Consumable: [{ID: 51, ItemID: 51, AddAttr: {QY: 5}}, {ID: 52, ItemID: 52, AddAttr: {ZH: 1}}]
      Fetters:
        - {ID: 1, Name: 三才, DescEffect: 家境大涨, Fetters: [1, 21, 31], FetterEffect: {JJ: 8}, ToFabaoAttr: {TZP: 10}}
        - {ID: 2, Name: 败家, Fetters: [22, 31], FetterEffect: {JJ: -20}, ToFabaoAttr: {TZP: -30}}
      ItemPower: [{ID: 16, ItemID: 16, PowerNum: 10}]
      ItemRandom: [{Id: 60, WeightDict: {B: 0, A: 5}, ContentList: [13, 15]}]
    )");
  }

  // These helpers look the object up at each call and keep no reference, so nothing is carried
  // across a restart within a test.
  static GeneralSoulSystem& Souls() { return GetSystem<GeneralSoulSystem>(); }
  static GeneralSoulModel& SoulModel() { return GetModel<GeneralSoulModel>(); }
  static TreasureSystem& Techniques() { return GetSystem<TreasureSystem>(); }
  static ZhenFaSystem& Formations() { return GetSystem<ZhenFaSystem>(); }
  static FuLuSystem& Talismans() { return GetSystem<FuLuSystem>(); }
  static ConsumableSystem& Elixirs() { return GetSystem<ConsumableSystem>(); }
  static ItemBagSystem& Bag() { return GetSystem<ItemBagSystem>(); }

  // Reads the value from the current life, so a life must have begun.
  static int Attr(AttrType type) { return CurrentLife().AllAttrsCtrl.GetValue(type); }
  // Serves for the home holdings and the life's bag alike; the item's ID is enough to tell them
  // apart.
  static int Count(int id) { return ItemHelper::GetCount(id); }

  // Puts a soul at a level directly, without spending fragments or going through the screens.
  static void SetLevel(int soulId, int level) {
    SoulModel().setSoulLevel(soulId, level, true);
    // Writing to the model skips the system, so the base attributes are worked out again here;
    // otherwise they could still be those of the old level.
    Souls().InitSoulBaseAttr();
  }

  // From now on, as "key+1" or "key=3".
  void WatchTasks() {
    // The handler keeps the fixture's pointer and appends in order of arrival. A progress of 1 on
    // WeaponLevel_5 with IsCheck unset becomes "WeaponLevel_5+1"; with IsCheck set it would be
    // "WeaponLevel_5=1".
    RegisterEvent<TaskProcessEvent>([this](const TaskProcessEvent& event) {
      tasks.push_back(fmt::format("{}{}{}", event.TaskStrId, event.IsCheck ? '=' : '+', event.Value));
    });
  }

  // For text that comes after an animation or a later step. It polls with a limit of 3, whereas
  // Shows looks once at the present screen.
  bool Appears(std::string_view text) {
    return WaitUntil([&] { return Shows(text); }, 3);
  }

  // Takes the waiting toasts and returns the newest without its markup tags, or an empty text if
  // there is none. Older toasts taken along with it are dropped, so a test that needs them all
  // should use TakeToasts.
  std::string LastToast() {
    const std::vector<std::string> toasts = TakeToasts();
    return toasts.empty() ? "" : StringExtension::RemoveXMLTags(toasts.back());
  }

  // Stays empty until WatchTasks is called, so a test that forgets the call sees no progress at
  // all.
  std::vector<std::string> tasks;
};

}  // namespace Game

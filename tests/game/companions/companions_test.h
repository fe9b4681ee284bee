// A game with one small talent tree, seven partners and two gifts.
#pragma once

#include "game/companions/immortal/immortal_system.h"
#include "game/companions/partner/partner_system.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"
#include "support/game_test.h"

namespace Game {

// Loads its tables in the constructor, before a test body runs, and offers shortcuts to the
// systems under test. The accessors look a system up on each call rather than keeping a reference,
// so they can be used before and after Restart. Tests may call UseTables again with rows of their
// own.
class CompanionsTest : public GameTest {
 protected:
  // Values are the TalentTree IDs below, 11 to 19, and follow from the order of the names: a name
  // put in the middle shifts those after it.
  enum Node { kRoot = 11, kBranch, kSale, kLoan, kBirth, kTrace, kCharm, kDiscount, kScale };
  // 1 to 6 are rows of the Item table below. The two with explicit large values pay for upgrades:
  // kExp in the GFTREE nodes, kPillExp in the DYTREE one.
  enum Goods { kBook = 1, kFormation, kCake, kFlower, kShard, kNotes, kExp = 10004, kPillExp = 10007 };
  enum Talents { kLent = 501, kHigh, kSoulBoost };
  static constexpr int kLead = 1001;
  static constexpr int kOther = 1002;
  // A partner like the others, but the PartnerRelic rows stop at the second partner.
  static constexpr int kWithoutRelic = 1003;

  CompanionsTest() {
    // Many expected numbers in the tests come from here. An upgrade row gives the total of its
    // level, not an addition: the root goes from ZH 5 with ML 2 to ZH 9 alone. Favour of 100 ends
    // stage 0 and 300 more ends stage 1, so the last stage starts at 400. A relic has two stages
    // of two levels at 2 shards each, 8 in full, and its second stage asks for favour stage 1
    // (ConditionStage is stage - 1).
    UseTables(R"(
      Vertical: {OverXTalent: 100, FriendViewSort: [1001, 1002, 1003, 1004, 1005, 1006, 1007]}
      replace: [TalentTree, TalentTreeUpgrade, Partner, PartnerRelic, Gift]
      Item:
        - {ID: 1, Name: 书, Type: 2, TabType: 2, BagType: 2, BuyPrice: {10008: 333}}
        - {ID: 2, Name: 阵, Type: 3, TabType: 3, BagType: 2}
        - {ID: 3, Name: 糕, BagType: 1, JumpType: JumpToFriend, Quality: B, AltasName: ItemsAtlas, Icon: gift_cake}
        - {ID: 4, Name: 花, BagType: 1, JumpType: JumpToFriend, Quality: S, AltasName: ItemsAtlas, Icon: gift_seeds}
        - {ID: 5, Name: 屑, BagType: 1, AltasName: ItemsAtlas, Icon: relic_piece_hoe}
        - {ID: 6, Name: 笔记, Type: 3, BagType: 1, ChildSign: GF, ExChange: {10004: 10}, ExChangeRadio: 1, AltasName: ItemsAtlas, Icon: gift_cake}
      ZhenFa: [{ID: 2, ItemID: 2, TalentAddAttr: [WKP, 4]}]
      Gift: [{ID: 3, ItemID: 3, AddFavorability: 50}, {ID: 4, ItemID: 4, AddFavorability: 10}]
      Talent:
        - {ID: 501, AddAttrs: {QY: 7}}
        - {ID: 502, Over100Attr: XW, AddAttrs: {XW: 5, ML: 3}}
        - {ID: 503, Over100Attr: XW, ToFabaoAttr: {TZP: 100}}
      TalentTree:
        - defaults: {Type: GFTREE, MaxLvl: 1, IconName: talent_review}
          rows:
            - {ID: 11, Name: 根, Pos: 2, MaxLvl: 2, Logic: TanlentAttrRole, LinkInfo: [[3, 12, 1]]}
            - {ID: 12, Name: 枝, Pos: 5, Logic: TanlentAttrRole}
            - {ID: 13, Name: 奇货, Pos: 6, MaxLvl: 2, Logic: TalentEventRemoveGF}
            - {ID: 14, Name: 借, Pos: 7, Logic: TalentEventGFGiveTalent}
            - {ID: 15, Name: 生, Pos: 8, Logic: TalentEventAddAttr}
            - {ID: 16, Name: 痕, Pos: 9, Logic: TalentEventRemoveZF}
            - {ID: 17, Name: 符, Pos: 10, Logic: TalentEventUseFL}
            - {ID: 18, Name: 折, Pos: 1, Type: DYTREE, Logic: TanlentAttrDYDiscount}
            - {ID: 19, Name: 温, Pos: 11, Logic: TanlentAttrGF}
      TalentTreeUpgrade:
        - defaults: {UpgradeCost: [10004, 10]}
          rows:
            - {ID: 1101, ItemID: 11, AddAttrs: {ZH: 5, ML: 2}}
            - {ID: 1102, ItemID: 11, AddAttrs: {ZH: 9}, UpgradeCost: [10004, 20]}
            - {ID: 1201, ItemID: 12, PreCondition: [[11, 2]]}
            - {ID: 1301, ItemID: 13, EffectValue: [5]}
            - {ID: 1302, ItemID: 13, EffectValue: [10]}
            - {ID: 1401, ItemID: 14, EffectValue: [3, 501]}
            - {ID: 1501, ItemID: 15, AddAttrs: {JJ: 6}}
            - {ID: 1601, ItemID: 16}
            - {ID: 1701, ItemID: 17, EffectValue: [2]}
            - {ID: 1801, ItemID: 18, AddAttrs: {ItemDiscount: 6}, UpgradeCost: [10007, 10]}
            - {ID: 1901, ItemID: 19, AddAttrs: {XWP: 10}}
      Partner:
        - for: {n: 1..7}
          defaults: {PartnerID: 1000 + n, Name: 侣$(n), Sex: 1, IconImageResources: head_wen_xiaoman,
                     FigurResources: partner_wen_xiaoman, Scale: 1, SelectScale: 1, PanalScale: 1}
          rows:
            - {ID: 10 * n, Stage: 0, StageName: 初, PredicateFavorability: 100, Gifts: [3], Conversations: [你好],
               ADContents: [闲坐], ADConversations: [多谢]}
            - {ID: 10 * n + 1, Stage: 1, StageName: 中, PredicateFavorability: 300, Gifts: [4], Conversations: [又见],
               FavorabilityAttrDescription: 体质, FavorabilityGains: {TZ: 10}, PredicatePlot: [77],
               PlotAddAttr: {FK: 4}, ToFabaoAddAttr: {FKP: 5}}
            - {ID: 10 * n + 2, Stage: 2, StageName: 终, FavorabilityAttrDescription: 物抗, FavorabilityGains: {WK: 20}}
      PartnerRelic:
        - for: {n: 1..2}
          ID: n
          PartnerID: 1000 + n
          Name: 锄
          PieceID: 5
          ResStr: relic_hoe
          RelicStageData:
            - for: {stage: 1..2}
              Stage: stage
              ConditionStage: stage - 1
              ConditionDesc: 好感不够
              ExclusiveAddToRoleAttr: [[QY, 100 * stage]]
              ExclusiveAddAttrDesc: 气运大涨
              RelicLevelData: [{for: {level: 1..2}, Level: level, StageName: 第$(stage)阶$(level)重, AddAttrToRole: [[XW, 1]], ConsumeGoods: [[5, 2]]}]
    )");
  }

  static TalentTreeSystem& Trees() { return GetSystem<TalentTreeSystem>(); }
  static PartnerModel& Favour() { return GetModel<PartnerModel>(); }
  static PartnerSystem& Partners() { return GetSystem<PartnerSystem>(); }
  static ImmortalSystem& Immortal() { return GetSystem<ImmortalSystem>(); }
  // Reads the current life only. Scaling amounts given to techniques or souls are read from those
  // models' own AttrsCtrl.
  static int Attr(AttrType type) { return CurrentLife().AllAttrsCtrl.GetValue(type); }

  static void Learn(std::initializer_list<int> nodes) {
    for (const int id : nodes) {
      // The cost is copied before Upgrade moves the node to its next level. Adding exactly that
      // much leaves the experience as it was. A node listed twice gains two levels, and the branch
      // has to follow two roots.
      const cfg::item::Simple cost = Trees().GetTalentNodeById(id)->NextLvlCfg()->UpgradeCost;
      ItemHelper::AddItem(cost.Id, cost.Num);
      // A failed ASSERT returns from this helper only; the calling test goes on.
      ASSERT_TRUE(Trees().Upgrade(id)) << id;
    }
  }

  // A hundred favour each time.
  static void Court(int partner, int times) {
    // Puts no cake in the bag. Once ends stage 0; four times, 400, reach the last stage.
    for (int i = 0; i < times; ++i) Favour().AddFavorability(partner, kCake, true, true);
  }

  static void RaiseRelic(int partner, int steps) {
    // Two shards per step. The third step enters the relic's second stage, so the partner must be
    // courted to stage 1 beforehand.
    ItemHelper::AddItem(kShard, 2 * steps);
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(Partners().UpRelicByPartnerId(partner));
  }
};

}  // namespace Game

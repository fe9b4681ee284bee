// The kinds of node that keep their level's attributes in one store. A level's row holds totals, not increments.
#pragma once

#include "game/companions/talent_tree/talent_node.h"
#include "game/items/elixirs/consumable_model.h"
#include "game/items/formations/zhen_fa_model.h"
#include "game/items/talismans/fu_lu_model.h"
#include "game/items/techniques/treasure_model.h"

namespace Game {

// Makes the attributes of the node's level all that it gives the store: nothing while it is not learned.
void WriteNodeAttrs(const TalentNode& node, AllAttrsCtrl& store);

class TanlentAttrNode : public TalentNode {
 public:
  void Init(int parentCfgId, int lvl) override;

 protected:
  explicit TanlentAttrNode(AllAttrsCtrl& store) : store_(store) {}

  void DoEffect() override { Write(); }
  void RemoveEffect() override { Write(); }

 private:
  void Write() { WriteNodeAttrs(*this, store_); }

  AllAttrsCtrl& store_;
};

// Scales the bonuses of one kind of item.
template <class KindModel>
class ItemKindAttrNode : public TanlentAttrNode {
 public:
  ItemKindAttrNode() : TanlentAttrNode(GetModel<KindModel>().AttrsCtrl) {}
};

using TanlentAttrGF = ItemKindAttrNode<TreasureModel>;
using TanlentAttrZF = ItemKindAttrNode<ZhenFaModel>;
using TanlentAttrFL = ItemKindAttrNode<FuLuModel>;
using TanlentAttrDY = ItemKindAttrNode<ConsumableModel>;

// Also tells the elixir shop whose discount it gives.
class TanlentAttrDYDiscount : public TanlentAttrDY {
  void DoEffect() override;
  void RemoveEffect() override;
};

// Raises the life's own attributes.
class TanlentAttrRole : public TanlentAttrNode {
 public:
  TanlentAttrRole();
};

}  // namespace Game

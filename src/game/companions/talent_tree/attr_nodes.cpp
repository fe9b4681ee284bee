#include "game/companions/talent_tree/attr_nodes.h"

#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/liferun/run_events.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

void WriteNodeAttrs(const TalentNode& node, AllAttrsCtrl& store) {
  const bool gives = node.IsActive() && node.Cfg();
  store.ReplaceValues(gives ? node.Cfg()->AddAttrs : AllAttrsCtrl::Bonuses(), fmt::format("TT_{}", node.ParentCfgId()));
}

void TanlentAttrNode::Init(int parentCfgId, int lvl) {
  TalentNode::Init(parentCfgId, lvl);
  // A settlement clears the life's store, and a continued life brings back the item stores as it left them.
  RegisterEvent<LifeStartEvent>(this, &TanlentAttrNode::Write);
}

void TanlentAttrDYDiscount::DoEffect() {
  TanlentAttrDY::DoEffect();
  GetSystem<TalentTreeSystem>().SetDanyaoDiscountTalentNodeID(ParentCfgId());
}

void TanlentAttrDYDiscount::RemoveEffect() {
  TanlentAttrDY::RemoveEffect();
  GetSystem<TalentTreeSystem>().SetDanyaoDiscountTalentNodeID(0);
}

TanlentAttrRole::TanlentAttrRole() : TanlentAttrNode(CurrentLife().AllAttrsCtrl) {}

}  // namespace Game

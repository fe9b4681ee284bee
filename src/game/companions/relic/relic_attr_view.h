// The page of a relic's bonuses: what its levels give, and the exclusive bonus of each stage.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "game/companions/partner/partner_attr_main_view.h"
#include "game/companions/partner/partner_system.h"
#include "ui/components/cell_group.h"

namespace Game {

class RelicAttrItem : public Component {
 public:
  void UpdateViews(const RelicAttrData& stage);

  Handle<SceneObject> Suo;
  Handle<Image> StageImage;
  Handle<Text> TitleText, ConditionText, EffectTitleText, EffectText, StageText;
  MORVATH_COMPONENT(Component, Suo, StageImage, TitleText, ConditionText, EffectTitleText, EffectText, StageText)
};

struct RelicAttrViewController : UIController {
  Handle<SkeletonGraphic> Sk;
  Handle<Text> Name;
  Handle<CellGroup> TopTransform;
  Handle<RecyclingList> stageList;
  MORVATH_COMPONENT(UIController, Sk, Name, TopTransform, stageList)
};

class RelicAttrView : public View<RelicAttrViewController, PartnerPageParam> {
  void OnShow() override;
};

}  // namespace Game

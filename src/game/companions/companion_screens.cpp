/*
 * Registers the views and row components of talents, partners and immortals, in one group for
 * each. Some views are registered alone; others come with an opener that first builds a sample
 * parameter or state, because they have nothing to show without one. The helpers at the top
 * prepare those samples from the registered models and systems, at the moment an opener runs.
 */
#include "game/companions/companion_screens.h"

#include "game/companions/female_lead/female_ingame_view.h"
#include "game/companions/female_lead/female_lead_select_view.h"
#include "game/companions/female_lead/female_lead_view.h"
#include "game/companions/immortal/immortal_detail_view.h"
#include "game/companions/immortal/immortal_select_talent_view.h"
#include "game/companions/immortal/immortal_select_view.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/companions/partner/gift_cell.h"
#include "game/companions/partner/partner_list_view.h"
#include "game/companions/partner/partner_view.h"
#include "game/companions/partner/stage_effect_row.h"
#include "game/companions/relic/relic_attr_view.h"
#include "game/companions/relic/relic_view.h"
#include "game/companions/talent_tree/talent_cells.h"
#include "game/companions/talent_tree/talent_node_view.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/companions/talent_tree/talent_tree_view.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

// The first partner in the model's order; at() throws if the model holds none.
int SamplePartner() {
  return GetModel<PartnerModel>().PartnerIds().at(0);
}

// Only the tab is captured. The partner is looked up when the opener runs, so registering the
// views does not need the partner model to be filled yet.
Action<> PartnerPageSample(int tab) {
  return [tab] { OpenView<PartnerAttrMainView>(PartnerAttrMainViewParam{.PartnerId = SamplePartner(), .Tab = tab}); };
}

// Confirms immortal type 1, then takes as many stage talents as asked. The talent is asked for
// again on each pass, since the system names the one for the next stage. With 0 the loop is
// skipped and only the type is set. This acts on the registered system itself, not on a copy.
ImmortalSystem& SampleImmortal(int stagesReached) {
  ImmortalSystem& immortal = GetSystem<ImmortalSystem>();
  immortal.ConfirmImmortalType(1);
  for (int i = 0; i < stagesReached; ++i) immortal.AddTalentToUserDataManager(immortal.UpStageGetTalentID());
  return immortal;
}

void RegisterTalentViews() {
  ComponentRegistry::Register<ItemTalentNode, TalentElixirButton>();
  RegisterView<TalentTreeView>();
  // The sample is the second node of the GFTREE tree, so that tree needs at least two nodes.
  RegisterView<TalentNodeView>([] {
    TalentNode* node = GetSystem<TalentTreeSystem>().GetTalentNodeListByType(cfg::TalentTreeType::GFTREE).at(1);
    OpenView<TalentNodeView>(TalentNodeViewParam{.talentNode = node});
  });
}

void RegisterPartnerViews() {
  ComponentRegistry::Register<SpeechBubble, FemaleHead, PartnerHeadRow, UIFemaleInfoDefineShow, FavourMark, FavourBar,
                              GiftItemHolder, PartnerItemHolder, RelicAttrItem, UIFemaleLeadShowInfo>();
  RegisterView<PartnerView>();
  RegisterView<PartnerListView>();
  RegisterView<RelicView>([] { OpenView<RelicView>(RelicViewParam{.PartnerId = SamplePartner()}); });
  RegisterView<PartnerAttrMainView>(PartnerPageSample(PartnerAttrMainViewParam::kLeadTab));
  // This page and the relic page below have no opener of their own: each is reached by opening the
  // partner's main view on the tab that holds it.
  RegisterView<UIShowSelectFemaleInfoView>(PartnerPageSample(PartnerAttrMainViewParam::kLeadTab));
  RegisterView<RelicAttrView>(PartnerPageSample(PartnerAttrMainViewParam::kRelicTab));
  RegisterView<FemaleLeadSelectView>();
  RegisterView<FemaleLeadView>();
  RegisterView<FemaleIngameView>();
}

void RegisterImmortalViews() {
  ComponentRegistry::Register<ImmortalCard>();
  RegisterView<ImmortalSelectView>();
  // The type must be confirmed before the parameter is built, as both the talent and the stage row
  // are read from the system. No stage is taken, so the view offers the first one.
  RegisterView<ImmortalSelectTalentView>([] {
    const ImmortalSystem& immortal = SampleImmortal(0);
    OpenView<ImmortalSelectTalentView>(
        ImmortalSelectTalentViewParam{.talentID = immortal.UpStageGetTalentID(), .immortalCfg = immortal.NextStage()});
  });
  // Four stages are taken first, so that the detail view has progress to show; it gets no
  // parameter.
  RegisterView<ImmortalDetailView>([] {
    SampleImmortal(4);
    OpenView<ImmortalDetailView>();
  });
}

}  // namespace

void RegisterCompanionViews() {
  ComponentRegistry::Register<HoldToUseButton>();
  RegisterTalentViews();
  RegisterPartnerViews();
  RegisterImmortalViews();
}

}  // namespace Game

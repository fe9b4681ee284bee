// The screens of talents, partners and immortals that other features open.
#pragma once

#include "config/core/talent.h"
#include "game/namespace.h"
#include "ui/core/ui_view.h"

namespace Game {

class FemaleLeadSelectView;
class ImmortalDetailView;
class ImmortalSelectTalentView;
class ImmortalSelectView;
class PartnerAttrMainView;
class PartnerView;
class TalentTreeView;

// May be left out, for the first tree.
struct TalentTreeViewParam : UIViewParam {
  cfg::TalentTreeType type = cfg::TalentTreeType::GFTREE;
};

// Whose bonuses a partner's pages sum up.
enum class PartnerScope {
  RunLead = 1,  // every partner's, beside the female lead of the life
  OnePartner
};

struct PartnerAttrMainViewParam : UIViewParam {
  static constexpr int kLeadTab = 1;
  static constexpr int kRelicTab = 2;

  PartnerScope Type = PartnerScope::OnePartner;
  int PartnerId = 0;
  bool IsShowTab = true;
  int Tab = kLeadTab;
};

void RegisterCompanionViews();

}  // namespace Game

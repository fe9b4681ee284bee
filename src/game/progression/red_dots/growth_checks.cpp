// The red dots of what the player can afford to raise.
#include "config/config_manager.h"
#include "game/companions/partner/partner_system.h"
#include "game/companions/talent_tree/talent_tree_system.h"
#include "game/hub/vital_spirit/vital_spirit_system.h"
#include "game/hub/welkin/welkin_system.h"
#include "game/items/souls/general_soul_system.h"
#include "game/progression/red_dots/red_dot_mananger.h"
#include "game/progression/red_dots/red_dot_system.h"
#include "game/state/bag/item_helper.h"

namespace Game {
namespace {

using namespace RedDotConst;

// Ties a talent tree to its tab path, to the flag of its experience item and to the sign that
// picks the items exchangeable for that experience.
struct TalentTree {
  cfg::TalentTreeType type;
  std::string_view path;
  std::string_view expFlag;
  std::string_view itemSign;
};

// GetPathByType and CheckTalentPoint both go by these rows, so a tree without one has an empty
// path and its dots are not written.
constexpr TalentTree kTalentTrees[] = {
    {cfg::TalentTreeType::GFTREE, TalentGFPointPath, "treeGFExp", "GF"},
    {cfg::TalentTreeType::ZFTREE, TalentZFPointPath, "treeZFExp", "ZF"},
    {cfg::TalentTreeType::FLTREE, TalentFLPointPath, "treeFLExp", "FL"},
    {cfg::TalentTreeType::DYTREE, TalentDYPointPath, "treeDYExp", "DY"},
};
constexpr int kTalentItemType = 3;
// With the first shown at position 2, positions 2 to 4 are in view and 5 is the first one to the
// right.
constexpr int kPartnersShown = 3;
// Applied to each gift's favorability: 3 gifts worth 10 each count as 60.
constexpr int kFavouriteFactor = 2;

// What the vital spirit's next level lacks, beyond the experience in the bag. Nothing at the top level.
std::optional<int64_t> SpiritShortfall() {
  const auto& spirit = GetModel<VitalSpiritModel>();
  if (spirit.Level >= ConfigManager::Constants().MaxZhenYuanLvl) return {};
  // Zero or less means the bag already pays for the level: 1000 in total, 400 used and 700 in the
  // bag give -100.
  const int64_t need = int64_t{GetSystem<VitalSpiritSystem>().GetTotalExp()} - spirit.UsedExp;
  return need - ItemHelper::GetCountByFlag(ItemFlag::Soul);
}

int64_t SpiritInElixirs() {
  int64_t sum = 0;
  for (const Item* item : ItemHelper::GetItemListByJumpType(cfg::item::JumpType::JumpToZhenYuan, OutsideBag)) {
    // An item without an elixir row adds nothing to the sum.
    if (const auto* elixir = ConfigManager::Tables().Elixir.GetOrDefault(item->ID)) {
      sum += int64_t{elixir->AddSpirit} * item->LeftNum;
    }
  }
  return sum;
}

int64_t ExpInItems(const TalentTree& tree) {
  int64_t sum = 0;
  for (const Item* item : ItemHelper::GetItemListByTypeAndChildName(kTalentItemType, tree.itemSign, OutsideBag)) {
    // Widening one factor first keeps the product in 64 bits: 50,000 items worth 50,000 each make
    // 2.5 billion, too much for a 32-bit int.
    sum += int64_t{item->Cfg->ExChange.Num} * item->LeftNum;
  }
  return sum;
}

bool FavouritesReachNextStage(const PartnerDefine& stage) {
  // Without this test a threshold of 0 would be met by any favour from 0 up, and the dot would
  // stay lit.
  if (stage.PredicateFavorability == 0) return false;
  int64_t favour = GetSystem<PartnerSystem>().GetFavorabilityByID(stage.PartnerID).have;
  // Starts from the favour already held and adds only the gifts listed for this stage, as if all
  // of them were given.
  for (const int giftId : stage.Gifts) {
    if (const auto* gift = ConfigManager::Tables().Gift.GetOrDefault(giftId)) {
      favour += int64_t{gift->AddFavorability} * kFavouriteFactor * ItemHelper::GetCount(gift->ItemID);
    }
  }
  return favour >= stage.PredicateFavorability;
}

}  // namespace

std::string RedDotSystem::GetPathByType(cfg::TalentTreeType type) {
  // Compares the type field through the projection; an unknown type ends at std::end, which must
  // not be dereferenced.
  const auto* tree = std::ranges::find(kTalentTrees, type, &TalentTree::type);
  return std::string(tree == std::end(kTalentTrees) ? "" : tree->path);
}

void RedDotSystem::CheckCanUp() {
  const auto& souls = GetSystem<GeneralSoulSystem>();
  // The dot is lit as soon as one soul can rise by at least one level. A soul without a config row
  // is passed over.
  Write(WeaponPointPath, std::ranges::any_of(GetModel<GeneralSoulModel>().SoulLevelDict, [&](const auto& entry) {
          const SoulBaseCfg* soul = souls.getSoulBaseCfg(entry.first);
          return soul && souls.GetCanUpMaxLevel(soul->PieceID, entry.second).level > 0;
        }));
}

void RedDotSystem::CheckZYUpPoint() {
  const auto shortfall = SpiritShortfall();
  // An empty shortfall, at the top level, writes 0 and so puts out a dot lit earlier.
  Write(SoulUpPointPath, shortfall && *shortfall <= 0);
}

void RedDotSystem::CheckZYUsePoint() {
  const auto shortfall = SpiritShortfall();
  // Lit only while the bag's experience falls short and the elixirs close the gap: a shortfall of
  // 300 with 350 in elixirs lights it. A shortfall of 0 or less belongs to CheckZYUpPoint, so the
  // two conditions exclude each other.
  Write(SoulDYPointPath, shortfall && *shortfall > 0 && SpiritInElixirs() >= *shortfall);
}

void RedDotSystem::CheckWelkinUpPoint() {
  const auto& welkin = GetSystem<WelkinSystem>();
  const WelkinNode* next = welkin.GetWelkinNodeById(welkin.GetCurId());
  const bool isOpen = next && next->Status == WelkinLevelStatus::UnLock;
  // isOpen also guards the access to next. A node with no expenses listed stays dark.
  Write(WelkinUpPointPath, isOpen && !next->Cfg.Expend.empty() && WelkinSystem::GetIsCanUpByCfg(next->Cfg));
}

void RedDotSystem::CheckTalentPoint() {
  for (const TalentTree& tree : kTalentTrees) {
    const Item* exp = ItemHelper::GetItemByFlag(tree.expFlag);
    if (!exp) return;
    const auto nodes = GetSystem<TalentTreeSystem>().GetTalentNodeListByType(tree.type);
    const std::optional<int> cheapest = GetTalentMinExpAndCheck(nodes, exp->LeftNum, tree.path);
    // Points at the exchangeable items only when they make the difference: with the cheapest
    // upgrade at 100, 60 held and 50 in items light it, while 100 held leaves it dark because the
    // node's own leaf is lit then.
    Write(TalentItemsPath(tree.path),
          cheapest && exp->LeftNum < *cheapest && exp->LeftNum + ExpInItems(tree) >= *cheapest);
  }
}

std::optional<int> RedDotSystem::GetTalentMinExpAndCheck(std::span<TalentNode* const> nodes, int itemExp,
                                                         std::string_view path) {
  std::optional<int> cheapest;
  for (const TalentNode* node : nodes) {
    const bool isOpen = node->NextLvlCfg() && node->IsFitPreCondition() && !node->IsMaxLvl();
    // The cost is read only for an open node, since NextLvlCfg() may be null otherwise.
    const int cost = isOpen ? node->NextLvlCfg()->UpgradeCost.Num : 0;
    // Closed nodes are written too, as 0, so that a dot goes out once its node can no longer be
    // raised.
    Write(TalentNodePath(path, node->Row().Name), isOpen && itemExp >= cost);
    // The first open node compares its cost with itself: costs of 80, 50 and 70 leave 50. With no
    // open node the result stays empty, and the caller writes 0 for the items.
    if (isOpen) cheapest = std::min(cost, cheapest.value_or(cost));
  }
  return cheapest;
}

void RedDotSystem::CheckPartnerPoint() const {
  for (const int id : ConfigManager::Constants().FriendViewSort) {
    const PartnerDefine* stage = GetModel<PartnerModel>().GetCurPartnerDefineByPartnerID(id);
    if (stage) Write(PartnerGiftPath(id), FavouritesReachNextStage(*stage));
  }
  CheckPartnerDirection(partnerIndex_);
}

void RedDotSystem::CheckPartnerDirection(int firstShown) {
  // The partners' values are read from the tree here, before Write makes its own test for a
  // missing tree.
  const auto tree = RedDotMananger::Instance();
  if (!tree) return;
  int left = 0;
  int right = 0;
  for (int position = 0; const int id : ConfigManager::Constants().FriendViewSort) {
    const bool isLit = tree->GetValue(PartnerPath(id)) > 0;
    // Counts lit partners outside the window: with firstShown 2, positions 0 and 1 count to the
    // left and those from 5 on to the right. The comparison yields 0 or 1, which is added up.
    left += isLit && position < firstShown;
    right += isLit && position >= firstShown + kPartnersShown;
    ++position;
  }
  Write(PartnerLeftPointPath, left);
  Write(PartnerRightPointPath, right);
}

void RedDotSystem::CheckPartnerRelicPoint() {
  for (const int id : ConfigManager::Constants().FriendViewSort) {
    const Relic* relic = GetSystem<PartnerSystem>().GetRelicByPartnerId(id);
    // Both the materials and the unlocked stage are needed; a partner without a relic gets no
    // write.
    if (relic) Write(PartnerRelicUpPath(id), relic->HasMaterials() && relic->IsNextStageUnLock());
  }
}

}  // namespace Game

/*
 * Checks the rows of partners, relics, gifts, attributes and immortals against rules that reach
 * across rows and tables. CheckCompanions hands one Validator to each part in turn, and every rule
 * is put to it as a condition with the row, field and text to report. Several rules depend on the
 * order of rows in their table, since stages are counted as they come.
 */
#include <ranges>

#include "config/pack/rules/rules.h"
#include "config/schema.h"

namespace cfg::pack {
namespace {

using Immortal::ImmortalCfg;
using Partners::PartnerDefine;

// Goes by the order of the enumerators, so one added between the ends of either range counts as
// summed unless it is excluded by name, as Shui is.
bool IsSummed(Role::AttrType type) {
  using enum Role::AttrType;
  return (type >= ZH && type <= FinI) || (type >= QY && type <= FaShuI && type != Shui);
}

void CheckStage(Validator& v, const PartnerDefine& row) {
  v.Require(row.AudioSources.empty() || row.AudioSources.size() == row.Conversations.size(), row, "AudioSources",
            "must be empty or as long as Conversations");
  for (const auto& clip : row.AudioSources) v.Sound(row, "AudioSources", clip);
  for (const auto& gain : row.FavorabilityGains) {
    v.Require(IsSummed(gain.Type), row, "FavorabilityGains", "the partners' total leaves {} out", EnumText(gain.Type));
  }
  // Either flag alone is enough to demand a description.
  const bool isShown = row.IsShowFirstPredicationDescription || row.IsShowSecondPredicationDescription;
  v.Require(!isShown || !row.FavorabilityAttrDescription.empty(), row, "FavorabilityAttrDescription",
            "is empty, so a show flag that is set would give the stage's bonuses from the start");
  v.Sprite(row, "IconImageResources", "PartnerIconAtlas", row.IconImageResources);
  v.Sprite(row, "MainIcon", "MainAtlas", row.MainIcon);
  v.Animation(row, "FigurResources", row.FigurResources);
}

void CheckPartners(Validator& v) {
  // Groups the rows by partner and keeps table order within each group. A group comes into being
  // only when a row is added, so front() and back() below are valid.
  std::map<int, std::vector<const PartnerDefine*>> partners;
  for (const auto& row : v.tables.Partner) partners[row.PartnerID].push_back(&row);
  constexpr int kFirstPartner = 1001;
  v.Require(partners.contains(kFirstPartner), v.tables.Partner, "", "needs the partner {}", kFirstPartner);
  // The map's keys are unique and the order is free: for partners 1001 and 1002 the list 1002,
  // 1001 passes, while 1001, 1001 or 1001 alone fails.
  v.Require(std::ranges::is_permutation(v.constants.FriendViewSort, partners | std::views::keys), v.constants,
            "FriendViewSort", "must list every partner once");
  for (const auto& [id, stages] : partners) {
    constexpr std::size_t kMostStages = 6;
    v.Require(stages.size() >= 2 && stages.size() <= kMostStages, *stages.front(), "PartnerID",
              "needs from 2 to {} stages", kMostStages);
    for (int stage = 0; const PartnerDefine* row : stages) {
      CheckStage(v, *row);
      // The expected number advances whether or not the row passes, so stages 0, 2, 3 are wrong in
      // two rows, where 1 and 2 were due.
      v.Require(row->Stage == stage++, *row, "Stage", "a partner's stages must count up from 0");
      // Three stages with 10, 20, 0 pass. A 0 before the last stage fails, and so does any other
      // value in the last.
      v.Require(row == stages.back() ? row->PredicateFavorability == 0 : row->PredicateFavorability > 0, *row,
                "PredicateFavorability", "must be 0 in the last stage and above 0 before it");
    }
    v.Require(v.tables.PartnerRelic.FindBy(&Partners::PartnerRelicCfg::PartnerID, id), *stages.front(), "PartnerID",
              "the partner has no relic");
  }
}

void CheckRelic(Validator& v, const Partners::PartnerRelicCfg& relic) {
  v.Animation(relic, "ResStr", relic.ResStr);
  constexpr std::size_t kMostStages = 5;
  v.Require(!relic.RelicStageData.empty() && relic.RelicStageData.size() <= kMostStages, relic, "RelicStageData",
            "needs from 1 to {} stages", kMostStages);
  for (int number = 0; const auto& stage : relic.RelicStageData) {
    // A relic's stages start at 1, unlike a partner's, which start at 0.
    v.Require(stage.Stage == ++number, relic, "RelicStageData", "stages must count up from 1");
    // True for a row of the relic's partner at the needed stage or beyond. If the partner's stages
    // run from 0 to 3, a ConditionStage of 3 can be met and 4 cannot.
    const auto opens = [&](const auto& row) {
      return row.PartnerID == relic.PartnerID && row.Stage >= stage.ConditionStage;
    };
    v.Require(std::ranges::any_of(v.tables.Partner, opens), relic, "RelicStageData",
              "partner {} never reaches favour stage {}", relic.PartnerID, stage.ConditionStage);
    // Tested apart because the loop below would pass over an empty list without a word.
    v.Require(!stage.RelicLevelData.empty(), relic, "RelicStageData", "stage {} has no levels", stage.Stage);
    for (int level = 0; const auto& data : stage.RelicLevelData) {
      v.Require(data.Level == ++level, relic, "RelicStageData", "the levels of a stage must count up from 1");
    }
  }
}

void CheckGifts(Validator& v) {
  for (const auto& gift : v.tables.Gift) {
    const auto* item = gift.ItemID_Ref;
    // A gift whose item is missing passes here, since the walk over the links already reports that
    // id.
    v.Require(!item || (item->JumpType == item::JumpType::JumpToFriend && item->BagType == 1), gift, "ItemID",
              "must be an item of the home bag with JumpToFriend, or no partner is offered it");
  }
}

// The relic's page turns this word of a name into the sign after the value.
void CheckPercentNames(Validator& v) {
  for (const auto& attr : v.tables.Attr) {
    // BitKey leads from one attribute to another, and it is the second whose name is tested and
    // reported. A BitKey that matches no Key is passed over.
    const auto* percent = v.tables.Attr.FindBy(&Role::AttrCfg::Key, attr.BitKey);
    if (percent) v.Require(percent->Name.find("百分比") != std::string::npos, *percent, "Name", "must contain 百分比");
  }
}

void CheckImmortals(Validator& v) {
  constexpr int kStages = 9;
  const auto& immortals = v.tables.Immortals;
  v.NeedsRange(immortals, 1, 2 * kStages);
  v.Ascending(immortals, "Years", &ImmortalCfg::Years, &ImmortalCfg::ImmortalType);
  v.Ascending(immortals, "Storey", &ImmortalCfg::Storey, &ImmortalCfg::ImmortalType);
  for (const auto& row : immortals) {
    // With nine stages to a type, IDs 1 to 9 must have type 1 and IDs 10 to 18 type 2.
    v.Require(row.ImmortalType == (row.ID <= kStages ? 1 : 2), row, "ImmortalType", "is 1 up to ID {}, then 2",
              kStages);
    RequireOfferAge(v, row, "Years", row.Years);
    RequireOfferAge(v, row, "Storey", row.Storey);
    const auto isQualityS = [&](int id) {
      // Contains is asked first so that an id with no row counts as not of quality S instead of
      // being looked up.
      return v.tables.Talent.Contains(id) && v.tables.Talent[id].Quality == TypeQuality::S;
    };
    v.Require(std::ranges::count_if(row.AddTal, isQualityS) >= 2, row, "AddTal",
              "needs two talents of quality S for a refresh to draw from");
    v.Animation(row, "ImmortalFigureResource", row.ImmortalFigureResource);
  }
}

}  // namespace

void CheckCompanions(Validator& v) {
  CheckPartners(v);
  for (const auto& relic : v.tables.PartnerRelic) CheckRelic(v, relic);
  CheckGifts(v);
  CheckPercentNames(v);
  CheckImmortals(v);
}

}  // namespace cfg::pack

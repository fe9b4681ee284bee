/*
 * Checks that the rows of PlotCondition and PlotEffect carry the values their Type calls for.
 * CheckPlotRules sends each row through a switch over its type, which settles how many Para values
 * it takes and which table their ids must exist in, or which list of ranges it needs. Findings go
 * to the validator, and the remaining rows are still checked.
 */
#include "pack/rules/rules.h"

namespace cfg::pack {
namespace {

// Both bounds are inclusive, so 1, 1 asks for exactly one value; leaving out `most` sets no upper
// limit.
template <typename Row>
void RequirePara(Validator& v, const Row& row, std::size_t least, std::size_t most = SIZE_MAX) {
  v.Require(row.Para.size() >= least, row, "Para", "needs {} value(s) for this type", least);
  v.Require(row.Para.size() <= most, row, "Para", "only {} value(s) are read for this type", most);
}

template <typename Range>
void RequireRanges(Validator& v, Subject row, std::string_view field, const std::vector<Range>& ranges) {
  v.Require(!ranges.empty(), row, field, "is empty");
  // A range from 3 to 4 covers just 3, and one from 3 to 3 covers nothing.
  for (const Range& range : ranges)
    v.Require(range.Min < range.Max, row, field, "Max is excluded, so it must be above Min");
}

void CheckCondition(Validator& v, const Plot::PlotConditionDefine& row) {
  using enum PlotConditionType;
  // There is no default here, so a type without a case passes unchecked, whereas CheckEffect
  // reports it.
  switch (row.Type) {
    case TALENTREQ:
      RequirePara(v, row, 1);
      return v.Names(row, "Para", row.Para, v.tables.Talent);
    case PERIODREQ:
      RequirePara(v, row, 1, 1);
      return v.Names(row, "Para", row.Para, v.tables.Period);
    case STONEREQ:
      return RequirePara(v, row, 2, 2);
    case ATTRREQ:
    case ATTRORREQ:
      return RequireRanges(v, row, "AttrReq", row.AttrReq);
    // Takes exactly one plot, then shares the check of ids with PASSPLOTREQ, which accepts any
    // number, even none.
    case NOTRRIGERPLOT:
      RequirePara(v, row, 1, 1);
      [[fallthrough]];
    case PASSPLOTREQ:
      return v.NamesPlot(row, "Para", row.Para);
    case FEMALEREQ:
      // Para holds PartnerID values, so the lookup goes by that field.
      for (const int id : row.Para) {
        v.Require(v.tables.Partner.FindBy(&Partners::PartnerDefine::PartnerID, id), row, "Para", "{} names no partner",
                  id);
      }
      return RequirePara(v, row, 1, 1);
    case COUNTFILTERREQ:
    case COUNTFILTERORREQ:
      return RequireRanges(v, row, "CountFilterReq", row.CountFilterReq);
    case HASACTIVETALENTTREE:
      RequirePara(v, row, 1, 1);
      return v.Names(row, "Para", row.Para, v.tables.TalentTree);
    case ASIGNATTRREQ:
      return RequirePara(v, row, 4, 4);
  }
}

void CheckDrop(Validator& v, const Plot::PlotEffectDefine& row) {
  RequirePara(v, row, 1);
  v.Names(row, "Para", row.Para, v.tables.Item);
  RequireDrawable(v, row, "RewardWeights", row.RewardWeights,
                  [&](const item::ItemCfg& item) { return Contains(row.Para, item.ID); });
}

void CheckEffect(Validator& v, const Plot::PlotEffectDefine& row) {
  using enum PlotEffectType;
  switch (row.Type) {
    case SETPERIOD:
      RequirePara(v, row, 1, 1);
      return v.Names(row, "Para", row.Para, v.tables.Period);
    case ADDSTONE:
      return RequirePara(v, row, 1, 2);
    case ADDATTR:
    case ADDCOUNTFILTER:
      return;
    // These ids must exist in both Treasure and Item, because the case runs on into CheckDrop.
    case ADDTEATURE:
    case ADDTEATUREBYWEIGHT:
      v.Names(row, "Para", row.Para, v.tables.Treasure);
      [[fallthrough]];
    case ADDITEM:
    case ADDGFITEM:
    case ADDZFITEM:
    case ADDFLITEM:
      return CheckDrop(v, row);
    case RANDOMADDATTR:
      RequirePara(v, row, 1, 1);
      return RequireRanges(v, row, "RandomAddAttr", row.RandomAddAttr);
    default:
      v.Require(false, row, "Type", "the game gives this effect no behaviour");
  }
}

}  // namespace

void CheckPlotRules(Validator& v) {
  for (const auto& row : v.tables.PlotCondition) CheckCondition(v, row);
  for (const auto& row : v.tables.PlotEffect) CheckEffect(v, row);
}

}  // namespace cfg::pack

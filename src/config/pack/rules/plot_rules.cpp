/*
 * Checks the conditions and effects of plots: that each row carries the values its type reads, and
 * that a life can meet what is asked. CheckPlotRules first builds a Reach from the tables, then
 * compares each condition row with it. After that it tests each plot for conditions that exclude
 * one another and, in story tables, for required plots that cannot come earlier. Effect rows come
 * last and are checked for their values alone.
 */
#include <limits>
#include <map>
#include <set>

#include "config/pack/rules/rules.h"
#include "config/schema.h"

namespace cfg::pack {
namespace {

using Plot::PlotConditionDefine;
using Plot::PlotDefine;

// What a life can come to hold, as far as the tables tell.
struct Reach {
  std::set<int> periods;
  std::set<int> talents;
  // By counter, whether some effect raises it and whether some effect lowers it.
  std::map<std::string, std::pair<bool, bool>, std::less<>> counters;

  // Gathers every source the checks accept: births and SETPERIOD effects for periods; characters,
  // Immortals, SoulTalent and the talent tree for talents. A new way of giving either must be
  // added here, or conditions that rely on it are reported as impossible.
  explicit Reach(const Tables& tables) {
    for (const auto& character : tables.Character) {
      periods.insert(character.BindInitPeriod);
      talents.insert(character.ListTalent.begin(), character.ListTalent.end());
    }
    for (const auto& effect : tables.PlotEffect) {
      if (effect.Type == PlotEffectType::SETPERIOD) periods.insert(effect.Para.begin(), effect.Para.end());
      if (effect.Type != PlotEffectType::ADDCOUNTFILTER) continue;
      for (const auto& step : effect.AddCountFilter) {
        // A key seen for the first time starts with both flags false. The flags then only turn
        // true, so the order of the effects does not matter.
        auto& [rises, falls] = counters[step.Key];
        rises = rises || step.Value > 0;
        falls = falls || step.Value < 0;
      }
    }
    for (const auto& stage : tables.Immortals) talents.insert(stage.AddTal.begin(), stage.AddTal.end());
    for (const auto& row : tables.SoulTalent) talents.insert(row.TalentID);
    for (const auto& level : tables.TalentTreeUpgrade) {
      const bool gives = level.ItemID_Ref && level.ItemID_Ref->Logic == "TalentEventGFGiveTalent";
      // The talent id is the second value, so the size is tested before it is read.
      if (gives && level.EffectValue.size() >= 2) talents.insert(level.EffectValue[1]);
    }
  }

  // No contribution to an attribute falls below 0, and a cap holds unless a percentage raises the sum.
  static bool CanHold(const Tables& tables, const Role::AttrReq& range) {
    const auto* row = tables.Attr.FindBy(&Role::AttrCfg::Key, range.Type);
    // An attribute without a row counts as uncapped, and the test for a null row comes first so
    // that the row is not read.
    const bool capped = row && row->MaxValue > 0 && row->BitKey == Role::AttrType::NU;
    // Max is excluded, so a range ending at 0 holds no possible value. With a cap of 100, [100,
    // 200) can be met and [101, 200) cannot.
    return range.Max > 0 && !(capped && range.Min > row->MaxValue);
  }

  // A counter starts at 0 in every life and moves only by its effects.
  bool CanHold(const Plot::CountFilterReq& range) const {
    const auto found = counters.find(range.Key);
    const auto [rises, falls] = found == counters.end() ? std::pair(false, false) : found->second;
    // Only the direction of the steps is weighed, not their size. [0, 5) holds from the start, [3,
    // 5) needs an effect that raises the counter, and [-4, 0) needs one that lowers it.
    return (range.Min <= 0 || rises) && (range.Max > 0 || falls) && range.Min < range.Max;
  }
};

// Giving least and most the same value asks for an exact count; leaving most out sets no upper
// limit.
template <typename Row>
void RequirePara(Validator& v, const Row& row, std::size_t least, std::size_t most = SIZE_MAX) {
  v.Require(row.Para.size() >= least, row, "Para", "needs {} value(s) for this type", least);
  v.Require(row.Para.size() <= most, row, "Para", "only {} value(s) are read for this type", most);
}

template <typename Range>
void RequireRanges(Validator& v, Subject row, std::string_view field, const std::vector<Range>& ranges) {
  v.Require(!ranges.empty(), row, field, "is empty");
  for (const Range& range : ranges)
    v.Require(range.Min < range.Max, row, field, "Max is excluded, so it must be above Min");
}

void CheckCondition(Validator& v, const Plot::PlotConditionDefine& row) {
  using enum PlotConditionType;
  // Looks only at the form of the row: how many values it has and whether its ids exist. Whether
  // the condition can be met is left to CheckCanHold.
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
    case NOTRRIGERPLOT:
      // Exactly one plot is allowed here; the id itself is then checked by the case below.
      RequirePara(v, row, 1, 1);
      [[fallthrough]];
    case PASSPLOTREQ:
      return v.NamesPlot(row, "Para", row.Para);
    case FEMALEREQ:
      for (const int id : row.Para) {
        // Partners are looked up by their PartnerID column, not through Names as the other ids
        // are.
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

// A condition that no life can meet hides its plots for good.
void CheckCanHold(Validator& v, const Reach& reach, const PlotConditionDefine& row) {
  using enum PlotConditionType;
  const auto canHold = [&](const Plot::CountFilterReq& range) { return reach.CanHold(range); };
  switch (row.Type) {
    case TALENTREQ:
      // One obtainable talent is enough. An empty Para fails here too, since any_of over nothing
      // is false.
      v.Require(std::ranges::any_of(row.Para, [&](int id) { return reach.talents.contains(id); }), row, "Para",
                "nothing gives a life any of these talents");
      return;
    case PERIODREQ:
      for (const int id : row.Para)
        v.Require(reach.periods.contains(id), row, "Para", "no life is born in period {} or promoted to it", id);
      return;
    case ATTRREQ:
      // All ranges must hold, so each is judged and reported alone; for ATTRORREQ below, one that
      // can hold is enough.
      for (const auto& range : row.AttrReq) {
        v.Require(Reach::CanHold(v.tables, range), row, "AttrReq", "{} can never be in [{}, {})", EnumText(range.Type),
                  range.Min, range.Max);
      }
      return;
    case ATTRORREQ:
      v.Require(std::ranges::any_of(row.AttrReq, [&](const auto& range) { return Reach::CanHold(v.tables, range); }),
                row, "AttrReq", "none of these attributes can ever be in its range");
      return;
    case STONEREQ:
      // CheckCondition already reports a row with fewer than two values, so it passes here and its
      // missing values are not read. The upper value is excluded, so it must be above 0 and above
      // the lower one.
      v.Require(row.Para.size() < 2 || (row.Para[0] < row.Para[1] && row.Para[1] > 0), row, "Para",
                "no amount of money lies in this range");
      return;
    case COUNTFILTERREQ:
      for (const auto& range : row.CountFilterReq) {
        v.Require(canHold(range), row, "CountFilterReq", "counter {} can never be in [{}, {})", range.Key, range.Min,
                  range.Max);
      }
      return;
    case COUNTFILTERORREQ:
      v.Require(std::ranges::any_of(row.CountFilterReq, canHold), row, "CountFilterReq",
                "none of these counters can ever be in its range");
      return;
    // The other types are not judged against Reach and pass.
    default:
      return;
  }
}

// The ranges that all of a plot's conditions put on one value, narrowed together.
struct Bounds {
  // Starts with the whole range of int, so the first Narrow simply takes over its bounds.
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();

  bool Narrow(int low, int high) {
    min = std::max(min, low);
    max = std::min(max, high);
    // The upper bound is excluded, so equal bounds leave nothing. [0, 10) and [5, 20) leave [5,
    // 10); adding [10, 30) makes both bounds 10, and the result is false.
    return min < max;
  }
};

// A plot passes only if every one of its conditions holds at once.
void CheckTogether(Validator& v, const PlotDefine& plot) {
  std::map<Role::AttrType, Bounds> attrs;
  std::map<std::string, Bounds, std::less<>> counters;
  std::map<PlotConditionType, int> single;  // the one period or lead that a condition asks for
  bool holds = true;
  for (const int id : plot.Conditions) {
    const PlotConditionDefine* row = v.tables.PlotCondition.GetOrDefault(id);
    // An id without a row puts no bound on the plot.
    if (!row) continue;
    using enum PlotConditionType;
    // A type that needs only one of its ranges narrows nothing when it has several, as another
    // range may be the one that holds. With a single range it binds like the types that need all.
    const bool isAll = row->Type == ATTRREQ || row->Type == COUNTFILTERREQ;
    if (isAll || row->AttrReq.size() == 1) {
      // Narrow stands before holds, so it runs even after an earlier conflict and the bounds take
      // in every range.
      for (const auto& range : row->AttrReq) holds = attrs[range.Type].Narrow(range.Min, range.Max) && holds;
    }
    if (isAll || row->CountFilterReq.size() == 1) {
      for (const auto& range : row->CountFilterReq) holds = counters[range.Key].Narrow(range.Min, range.Max) && holds;
    }
    if ((row->Type == PERIODREQ || row->Type == FEMALEREQ) && !row->Para.empty()) {
      // try_emplace keeps the first value asked for and returns it later: period 2 and then period
      // 3 compare unequal and fail, while period 2 twice passes.
      holds = single.try_emplace(row->Type, row->Para[0]).first->second == row->Para[0] && holds;
    }
  }
  v.Require(holds, plot, "Conditions", "its conditions can never hold together");
}

bool IsDungeonTable(std::string_view name) {
  return name.starts_with("Fuben_") || name.starts_with("PlotFuben") || name.starts_with("PlotBigFuben");
}

// A story plot that asks for plots already shown in this life can have them only from its own story, from an earlier
// or the same year, or from a dungeon.
bool CanComeFirst(const Validator& v, const PlotTable& story, const PlotDefine& plot, int id) {
  // When the story itself has the plot, its year alone decides and the dungeons are not searched.
  // A plot of the same year is accepted.
  if (const PlotDefine* before = story.GetOrDefault(id)) return before->Index <= plot.Index;
  return std::ranges::any_of(
      v.PlotTables(), [&](const PlotTable* table) { return table->Contains(id) && IsDungeonTable(v.NameOf(*table)); });
}

void CheckSeenInLife(Validator& v, const PlotTable& story, const PlotDefine& plot) {
  const auto first = [&](int id) { return CanComeFirst(v, story, plot, id); };
  // One plot of ListPlotAppear is enough, so an empty list needs its own test. ListPlotsAppear
  // needs all of its plots, and all_of already accepts an empty list.
  v.Require(plot.ListPlotAppear.empty() || std::ranges::any_of(plot.ListPlotAppear, first), plot, "ListPlotAppear",
            "none of these plots can come before it in the same life");
  v.Require(std::ranges::all_of(plot.ListPlotsAppear, first), plot, "ListPlotsAppear",
            "not all of these plots can come before it in the same life");
}

void CheckDrop(Validator& v, const Plot::PlotEffectDefine& row) {
  RequirePara(v, row, 1);
  v.Names(row, "Para", row.Para, v.tables.Item);
  // The weights are checked against the items in Para, from which the drop is drawn.
  RequireDrawable(v, row, "RewardWeights", row.RewardWeights, row.Para);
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
    case ADDTEATURE:
    case ADDTEATUREBYWEIGHT:
      // Treasures fall through to the drop check, so each id must exist in Treasure and in Item
      // alike.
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
      // Reached by any type without a case above, so a newly supported effect must get its case
      // here before rows may use it.
      v.Require(false, row, "Type", "the game gives this effect no behaviour");
  }
}

}  // namespace

void CheckPlotRules(Validator& v) {
  // Built once before the loop, since it reads whole tables and each condition is compared with
  // the same result.
  const Reach reach(v.tables);
  for (const auto& row : v.tables.PlotCondition) {
    CheckCondition(v, row);
    CheckCanHold(v, reach, row);
  }
  for (const PlotTable* table : v.PlotTables()) {
    const bool isStory = !IsDungeonTable(v.NameOf(*table));
    for (const PlotDefine& plot : *table) {
      CheckTogether(v, plot);
      // Only story plots are tied to the order of years, so dungeon tables skip this check.
      if (isStory) CheckSeenInLife(v, *table, plot);
    }
  }
  for (const auto& row : v.tables.PlotEffect) CheckEffect(v, row);
}

}  // namespace cfg::pack

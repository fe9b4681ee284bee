#include <cmath>
#include <limits>
#include <unordered_map>

#include "config/pack/rules/plot_graph.h"
#include "config/pack/rules/rules.h"
#include "config/story_bounds.h"

namespace cfg::pack {
namespace {

using Plot::PlotDefine;

// What the screens have room for.
constexpr int kMostOptions = 6;
constexpr int kMostBouts = 6;

bool RequireTargets(Validator& v, const PlotDefine& plot, std::size_t count) {
  return v.Require(plot.ListEvent.size() == count, plot, "ListEvent", "its event needs {} target(s)", count);
}

void CheckParallel(Validator& v, const PlotDefine& plot, std::string_view field, std::size_t count) {
  v.Require(count > 0 && count == plot.ListEvent.size(), plot, field, "needs one entry for each target");
}

void CheckChoice(Validator& v, const PlotDefine& plot) {
  CheckParallel(v, plot, "ListSelect", plot.ListSelect.size());
  const bool isDrawn = plot.TypeEvent == TypeEvent::RandomSelect && !plot.RandomNum.empty();
  v.Require((isDrawn ? plot.RandomNum.back() : std::ssize(plot.ListEvent)) <= kMostOptions, plot, "ListSelect",
            "the choice screen shows at most {} options", kMostOptions);
  // The choice screen shows the text as it stands.
  if (!plot.Content.empty()) RequirePlaceholders(v, plot, "Content", plot.Content.front(), 0);
}

void CheckDrawCount(Validator& v, const PlotDefine& plot, std::ptrdiff_t pool) {
  const auto& counts = plot.RandomNum;
  const bool fits = !counts.empty() && counts.front() >= 1 && counts.front() <= counts.back() && counts.back() <= pool;
  v.Require(fits && counts.size() <= 2, plot, "RandomNum", "must draw from 1 to {} entries", pool);
}

// What the walks over one plot table find, for all of its plots at once.
struct Walks {
  Walks(const Validator& v, const PlotTable& table);

  PlotGraph every;  // every target
  PlotGraph taken;  // the targets that the events can take
  std::vector<bool> dies, closes, exits, onRound, takenExits, onTakenRound;
  std::vector<int> bouts;
  std::vector<int> steps;  // the most events of the year on a chain from each plot, its rounds gone through once

  bool At(const std::vector<bool>& found, int id, bool missing) const {
    const auto node = every.NodeOf(id);
    return node ? found[*node] : missing;
  }
};

// The least and the most that an attribute can come to in a life. No contribution falls below 0, a cap holds unless a
// percentage raises the sum, and an attribute without a row stays 0.
std::pair<int, int> SpanOf(const Tables& tables, Role::AttrType type) {
  const auto* row = tables.Attr.FindBy(&Role::AttrCfg::Key, type);
  if (!row) return {0, 0};
  const bool capped = row->MaxValue > 0 && row->BitKey == Role::AttrType::NU;
  return {0, capped ? row->MaxValue : std::numeric_limits<int>::max()};
}

// A fight whose attack has nothing in it takes nothing from the life, so it is won however weak the life.
bool CanHarm(const VerticalDefine& constants, const PlotDefine& plot) {
  const Plot::Hurt attack = plot.Hurt.empty() ? Plot::Hurt() : plot.Hurt.front();
  return attack.WuLi > 0 || attack.JiMou > 0 || attack.Value > 0 || constants.ParamBattleFail < 0 ||
         constants.ParamBattleDead < 0;
}

// Whether the event can ever go to its target at `branch`, whatever the life holds.
bool CanTake(const Validator& v, const PlotDefine& plot, std::size_t branch) {
  const Tables& tables = v.tables;
  using enum TypeEvent;
  if (!plot.IsHaveEvent) return true;
  switch (plot.TypeEvent) {
    case SelectByAttrSingle: {
      const auto [least, most] = SpanOf(tables, plot.AttrSingleNeedType);
      return branch == 0 ? most >= plot.AttrSingleNeedValue : least < plot.AttrSingleNeedValue;
    }
    case FromSelfAttrHigh: {
      // Of equal values the first is followed.
      if (branch >= plot.AttrCompare.size()) return false;
      const Role::AttrType type = plot.AttrCompare[branch];
      for (std::size_t before = 0; before < branch; ++before) {
        const Role::AttrType other = plot.AttrCompare[before];
        if (other == type || SpanOf(tables, type).second <= SpanOf(tables, other).first) return false;
      }
      return true;
    }
    case Battle:
    case EnterMultiBattle:
      return branch == 0 || CanHarm(v.constants, plot);
    default:
      return true;
  }
}

Walks::Walks(const Validator& v, const PlotTable& table)
    : every(table),
      taken(table, [&v](const PlotDefine& plot, std::size_t branch) { return CanTake(v, plot, branch); }) {
  using enum TypeEvent;
  const auto leadsOn = [](const PlotDefine& plot) { return !EndsChain(plot); };
  dies = every.AlwaysReaches([](const PlotDefine& plot) { return HasEvent(plot, Dead); });
  closes = every.AlwaysReaches(
      [](const PlotDefine& plot) { return HasEvent(plot, LeaveMultiBattle) || HasEvent(plot, Dead); });
  exits = every.Leads(EndsChain, leadsOn);
  onRound = every.OnRound(leadsOn);
  takenExits = taken.Leads(EndsChain, leadsOn);
  onTakenRound = taken.OnRound(leadsOn);
  // The last bout ends the battle, and is counted.
  const auto isBout = [](const PlotDefine& plot) {
    return HasEvent(plot, EnterMultiBattle) || HasEvent(plot, MultiBattle) || HasEvent(plot, LeaveMultiBattle);
  };
  bouts =
      every.MostOnAChain(isBout, [](const PlotDefine& plot) { return !HasEvent(plot, LeaveMultiBattle); }, kMostBouts);
  steps =
      every.MostOnAChain([](const PlotDefine& plot) { return plot.IsHaveEvent; }, leadsOn, kMostNewStepsInAYear, true);
}

void CheckAttack(Validator& v, const Walks& walks, const PlotDefine& plot) {
  v.Require(!plot.Hurt.empty(), plot, "Hurt", "a battle needs an attack");
  v.Require(plot.ListEvent.empty() || walks.At(walks.dies, plot.ListEvent.back(), true), plot, "ListEvent",
            "the last target must lead to death");
}

// Whether a long battle can go on for more than `bouts` bouts from this plot, counting the plot itself. A round that
// holds a bout outlasts any count.
bool Outlasts(const Walks& walks, const PlotTable& table, const PlotDefine& start, int bouts) {
  const auto node = static_cast<std::size_t>(&start - table.begin());
  return walks.bouts[node] > bouts;
}

void CheckBoutCount(Validator& v, const Walks& walks, const PlotTable& table, const PlotDefine& plot, int boutsBefore) {
  v.Require(!Outlasts(walks, table, plot, kMostBouts - boutsBefore), plot, "ListEvent",
            "the run screen lists at most {} bouts of a battle", kMostBouts);
}

// Until its last bout a long battle keeps the bag locked.
void CheckBout(Validator& v, const Walks& walks, const PlotDefine& plot) {
  v.Require(walks.At(walks.closes, plot.ID, true), plot, "ListEvent", "every path must come to the last bout");
}

void CheckPool(Validator& v, const Walks& walks, const PlotTable& table, const PlotDefine& plot) {
  CheckDrawCount(v, plot, std::ssize(plot.ListEvent) - 1);
  // Its own bout and the drawn ones come first; the last drawn one is counted with its targets.
  if (!plot.RandomNum.empty()) CheckBoutCount(v, walks, table, plot, std::clamp(plot.RandomNum.back(), 0, kMostBouts));
  for (std::size_t i = 0; i + 1 < plot.ListEvent.size(); ++i) {
    const PlotDefine* bout = table.GetOrDefault(plot.ListEvent[i]);
    v.Require(!bout || HasEvent(*bout, TypeEvent::MultiBattle), plot, "ListEvent", "the pool must hold middle bouts");
  }
}

void CheckEvent(Validator& v, const Walks& walks, const PlotTable& table, const PlotDefine& plot) {
  using enum TypeEvent;
  switch (plot.TypeEvent) {
    case Union:
      RequireTargets(v, plot, 1);
      break;
    case TreasureDrawCard:
    case Consumable:
      RequireTargets(v, plot, 2);
      break;
    case SelectByAttrSingle:
      if (RequireTargets(v, plot, 2))
        v.Require(plot.ListEvent[0] != plot.ListEvent[1], plot, "ListEvent", "the targets are the same");
      v.Require(plot.AttrSingleNeedType != Role::AttrType::NU, plot, "AttrSingleNeedType", "names no attribute");
      break;
    case RandomSelect:
      CheckDrawCount(v, plot, std::ssize(plot.ListEvent));
      [[fallthrough]];
    case SelectAB:
      CheckChoice(v, plot);
      break;
    case FromSelfAttrHigh:
      CheckParallel(v, plot, "AttrCompare", plot.AttrCompare.size());
      break;
    case EnterMultiBattle:
      CheckBoutCount(v, walks, table, plot, 0);
      [[fallthrough]];
    case MultiBattle:
      CheckBout(v, walks, plot);
      [[fallthrough]];
    case Battle:
    case LeaveMultiBattle:
      RequireTargets(v, plot, 3);
      CheckAttack(v, walks, plot);
      break;
    case EnterRandomMultiBattle:
      CheckPool(v, walks, table, plot);
      CheckAttack(v, walks, plot);
      break;
    default:
      v.Require(EndsChain(plot), plot, "TypeEvent", "the game cannot play this event");
  }
}

// A round of plots that no chain can leave holds the life in its year for good, and so does one whose exits its events
// can never take.
void CheckJumps(Validator& v, const Walks& walks, const PlotDefine& plot) {
  v.Require(!Contains(plot.ListEvent, plot.ID), plot, "ListEvent", "leads to its own row");
  const bool locked = walks.At(walks.onRound, plot.ID, false) && !walks.At(walks.exits, plot.ID, true);
  v.Require(!locked, plot, "ListEvent", "its events go round without an exit");
  const bool held = walks.At(walks.onTakenRound, plot.ID, false) && !walks.At(walks.takenExits, plot.ID, true);
  v.Require(locked || !held, plot, "ListEvent", "its events go round, and their exits can never be taken");
  // The story ends a year once its rounds have come back as often as it takes to be sure of every way out, or once it
  // runs past the steps of a year: an exit that chance would rarely give needs more rounds than a year holds. A round
  // takes two steps at the least, since no plot leads to itself.
  const auto chance = LeastChanceOf(plot);
  if (locked || held || !chance || !walks.At(walks.onTakenRound, plot.ID, false)) return;
  const int rounds = RoundsToBeSure(*chance);
  v.Require(rounds <= kMostStepsInAYear / 2, plot, "ListEvent",
            "its events go round, and a way out that comes one time in {} needs {} rounds to be sure of, more than "
            "one year holds",
            static_cast<int>(std::lround(1 / *chance)), rounds);
}

// Whether the story engine writes a summary of this effect into the plot's second line.
bool IsSummarised(const Plot::PlotEffectDefine& effect) {
  using enum PlotEffectType;
  return effect.Type == ADDSTONE || effect.Type == ADDATTR || effect.Type == RANDOMADDATTR;
}

void CheckText(Validator& v, const PlotDefine& plot) {
  v.Require(plot.Content.size() == 1 || plot.Content.size() == 2, plot, "Content",
            "needs a text, and at most a second line");
  for (const std::string& text : plot.Content) RequirePlaceholders(v, plot, "Content", text, 1);
  for (const int id : plot.Effects) {
    const auto* effect = v.Names(plot, "Effects", id, v.tables.PlotEffect);
    v.Require(!effect || !IsSummarised(*effect) || plot.Content.size() < 2, plot, "Content",
              "the summary of its effects would replace the second line");
  }
}

void CheckPlot(Validator& v, const Walks& walks, const PlotTable& table, const PlotDefine& plot) {
  constexpr int kLastYear = 299;
  v.Require(plot.ID > 0, plot, "ID", "must be above 0");
  v.Require(plot.Index >= 0 && plot.Index <= kLastYear, plot, "Index", "must be from 0 to {}", kLastYear);
  CheckText(v, plot);
  if (plot.IsHaveEvent) CheckEvent(v, walks, table, plot);
  if (!EndsChain(plot)) CheckJumps(v, walks, plot);
  if (const auto node = walks.every.NodeOf(plot.ID);
      plot.Pid == 0 && node && walks.steps[*node] > kMostNewStepsInAYear) {
    v.Warn(
        plot, "ListEvent",
        fmt::format("a chain of events from it can run past the {} steps that one year holds", kMostNewStepsInAYear));
  }
}

}  // namespace

void CheckPlots(Validator& v) {
  // Saves list the plots shown by id alone, so one difficulty's ending would pass another.
  std::unordered_map<int, const PlotTable*> owners;
  for (const PlotTable* table : v.PlotTables()) {
    const Walks walks(v, *table);
    for (const PlotDefine& plot : *table) {
      const PlotTable* owner = owners.emplace(plot.ID, table).first->second;
      if (owner != table) v.Require(false, plot, "ID", "is also a plot of {}", v.NameOf(*owner));
      CheckPlot(v, walks, *table, plot);
    }
  }
}

}  // namespace cfg::pack

#include <set>
#include <unordered_map>

#include "config/pack/rules/plot_graph.h"
#include "config/pack/rules/rules.h"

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

void CheckAttack(Validator& v, const PlotTable& table, const PlotDefine& plot) {
  v.Require(!plot.Hurt.empty(), plot, "Hurt", "a battle needs an attack");
  const auto dies = [](const PlotDefine& other) { return HasEvent(other, TypeEvent::Dead); };
  v.Require(plot.ListEvent.empty() || AlwaysReaches(table, plot.ListEvent.back(), dies), plot, "ListEvent",
            "the last target must lead to death");
}

// Whether a long battle can go on for more than `bouts` bouts from this plot. A walk over the plots, each with the
// bouts it may still hold: each pair is seen once, so a table whose targets go round is walked in linear time, and a
// round that holds a bout outlasts any count.
bool Outlasts(const PlotTable& table, const PlotDefine& start, int bouts) {
  using enum TypeEvent;
  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<const PlotDefine*, int>> open{{&start, bouts}};
  while (!open.empty()) {
    auto [plot, left] = open.back();
    open.pop_back();
    if (!seen.emplace(plot->ID, left).second) continue;
    if (HasEvent(*plot, LeaveMultiBattle)) {
      if (left < 1) return true;
      continue;
    }
    if (HasEvent(*plot, EnterMultiBattle) || HasEvent(*plot, MultiBattle)) --left;
    if (left < 0) return true;
    for (const int id : plot->ListEvent) {
      if (const PlotDefine* next = table.GetOrDefault(id)) open.emplace_back(next, left);
    }
  }
  return false;
}

void CheckBoutCount(Validator& v, const PlotTable& table, const PlotDefine& plot, int boutsBefore) {
  v.Require(!Outlasts(table, plot, kMostBouts - boutsBefore), plot, "ListEvent",
            "the run screen lists at most {} bouts of a battle", kMostBouts);
}

// Until its last bout a long battle keeps the bag locked.
void CheckBout(Validator& v, const PlotTable& table, const PlotDefine& plot) {
  const auto closes = [](const PlotDefine& other) {
    return HasEvent(other, TypeEvent::LeaveMultiBattle) || HasEvent(other, TypeEvent::Dead);
  };
  v.Require(AlwaysReaches(table, plot.ID, closes), plot, "ListEvent", "every path must come to the last bout");
}

void CheckPool(Validator& v, const PlotTable& table, const PlotDefine& plot) {
  CheckDrawCount(v, plot, std::ssize(plot.ListEvent) - 1);
  // Its own bout and the drawn ones come first; the last drawn one is counted with its targets.
  if (!plot.RandomNum.empty()) CheckBoutCount(v, table, plot, std::clamp(plot.RandomNum.back(), 0, kMostBouts));
  for (std::size_t i = 0; i + 1 < plot.ListEvent.size(); ++i) {
    const PlotDefine* bout = table.GetOrDefault(plot.ListEvent[i]);
    v.Require(!bout || HasEvent(*bout, TypeEvent::MultiBattle), plot, "ListEvent", "the pool must hold middle bouts");
  }
}

void CheckEvent(Validator& v, const PlotTable& table, const PlotDefine& plot) {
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
      CheckBoutCount(v, table, plot, 0);
      [[fallthrough]];
    case MultiBattle:
      CheckBout(v, table, plot);
      [[fallthrough]];
    case Battle:
    case LeaveMultiBattle:
      RequireTargets(v, plot, 3);
      CheckAttack(v, table, plot);
      break;
    case EnterRandomMultiBattle:
      CheckPool(v, table, plot);
      CheckAttack(v, table, plot);
      break;
    default:
      v.Require(EndsChain(plot), plot, "TypeEvent", "the game cannot play this event");
  }
}

void CheckJumps(Validator& v, const PlotTable& table, const PlotDefine& plot) {
  v.Require(!Contains(plot.ListEvent, plot.ID), plot, "ListEvent", "leads to its own row");
  const auto chain = Reachable(table, {plot.ID});
  const bool loops = std::ranges::any_of(chain, [&](const auto* other) { return Contains(other->ListEvent, plot.ID); });
  v.Require(!loops || std::ranges::any_of(chain, [](const auto* other) { return EndsChain(*other); }), plot,
            "ListEvent", "its events go round without an exit");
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

void CheckPlot(Validator& v, const PlotTable& table, const PlotDefine& plot) {
  constexpr int kLastYear = 299;
  v.Require(plot.ID > 0, plot, "ID", "must be above 0");
  v.Require(plot.Index >= 0 && plot.Index <= kLastYear, plot, "Index", "must be from 0 to {}", kLastYear);
  CheckText(v, plot);
  if (plot.IsHaveEvent) CheckEvent(v, table, plot);
  if (!EndsChain(plot)) CheckJumps(v, table, plot);
}

}  // namespace

void CheckPlots(Validator& v) {
  // Saves list the plots shown by id alone, so one difficulty's ending would pass another.
  std::unordered_map<int, const PlotTable*> owners;
  for (const PlotTable* table : v.PlotTables()) {
    for (const PlotDefine& plot : *table) {
      const PlotTable* owner = owners.emplace(plot.ID, table).first->second;
      if (owner != table) v.Require(false, plot, "ID", "is also a plot of {}", v.NameOf(*owner));
      CheckPlot(v, *table, plot);
    }
  }
}

}  // namespace cfg::pack

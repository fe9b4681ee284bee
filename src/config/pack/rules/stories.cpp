/*
 * Checks that stories can be played through and that their dungeons can be entered and left. For a
 * story, CheckYears walks the years a life can reach and hands the plots that may open them to
 * CheckAllShown, which warns of plots that cannot be reached from there. For dungeons, the starts
 * are instead the first plots of those that Enterable finds open to some life. Missing years and
 * broken rules are errors, while content that no life can see is only a warning.
 */
#include <regex>
#include <unordered_set>

#include "config/pack/rules/plot_graph.h"
#include "config/pack/rules/rules.h"

namespace cfg::pack {
namespace {

using Plot::PlotDefine;
using Years = std::map<int, std::vector<const PlotDefine*>>;

// Such a plot depends on nothing that happened earlier in the life, so it can always be picked in
// its year.
bool IsCertain(const PlotDefine* plot) {
  return plot->Conditions.empty() && plot->ListPlotAppear.empty() && plot->ListPlotsAppear.empty();
}

// The candidates of each year that can be picked: one that is always there hides those of lower tiers.
Years PickableByYear(const PlotTable& story) {
  Years years;
  for (const PlotDefine& plot : story) {
    // Only plots without a parent open a year, and a negative W1 keeps a plot out of the pick.
    if (plot.Pid == 0 && plot.WeightSet.W1 >= 0) years[plot.Index].push_back(&plot);
  }
  for (auto& [year, plots] : years) {
    int tier = 0;
    // Only certain plots raise the tier. With a certain plot at W1 2 and conditional ones at 1, 2
    // and 3, only the one at 1 is dropped: the one at 3 may fail its conditions, so it hides
    // nothing.
    for (const PlotDefine* plot : plots) tier = IsCertain(plot) ? std::max(tier, plot->WeightSet.W1) : tier;
    std::erase_if(plots, [&](const PlotDefine* plot) { return plot->WeightSet.W1 < tier; });
  }
  return years;
}

// The age past which no life goes on: the span of the longest-lived period.
int OldestLife(const Tables& tables) {
  int oldest = 0;
  for (const auto& period : tables.Period) oldest = std::max(oldest, period.Life);
  return oldest;
}

// Follows the years until no life can go on, and returns the plots that can open one of them.
std::vector<int> CheckYears(Validator& v, const PlotTable& story) {
  const int oldest = OldestLife(v.tables);
  Years years = PickableByYear(story);
  const int last = years.empty() ? 0 : years.rbegin()->first;
  std::vector<int> starts;
  std::vector<int> gaps;
  const PlotGraph graph(story);
  const std::vector<bool> ending = graph.AlwaysReaches(EndsLife);
  constexpr int kYearSlots = 300;
  // When lives outlast the story, one year past its last is visited too, so that running out of
  // plots shows up as a single gap. With a last year of 80 and an oldest life of 100, the loop
  // ends at 81.
  for (int year = 0; year <= std::min({oldest, kYearSlots - 1, last}) + (oldest > last ? 1 : 0); ++year) {
    // A year without plots gets an empty list here, which the test below counts as a gap.
    const auto& plots = years[year];
    // Plots are collected before the loop can break, so those of the final year count as starts
    // too.
    for (const PlotDefine* plot : plots) starts.push_back(plot->ID);
    // The node can be dereferenced unchecked because the graph is built from the same story as the
    // plots.
    const auto ends = [&](const PlotDefine* plot) { return ending[*graph.NodeOf(plot->ID)]; };
    if (std::ranges::none_of(plots, IsCertain)) {
      // A gap does not stop the walk, so later gaps are listed in the same report.
      gaps.push_back(year);
    } else if (std::ranges::all_of(plots, ends)) {
      break;
    }
  }
  v.Require(gaps.empty(), story, "", "a life can reach a year that has no unconditional plot: {}",
            fmt::join(gaps, ", "));
  return starts;
}

// A plot that spans years has a copy for each; it is enough that one of them can be shown.
void CheckAllShown(Validator& v, const PlotTable& table, std::vector<int> starts) {
  // Copies are recognised by their first line of Content, so plots that share it stand or fall
  // together. The views point into the table's own strings, which must stay unchanged while the
  // set is in use.
  const auto text = [](const PlotDefine& plot) { return plot.Content.empty() ? std::string_view() : plot.Content[0]; };
  std::unordered_set<std::string_view> shown;
  for (const PlotDefine* plot : Reachable(table, std::move(starts))) shown.insert(text(*plot));
  for (const PlotDefine& plot : table) {
    if (!shown.contains(text(plot))) v.Warn(plot, "", "no life can come to this plot");
  }
}

void CheckStory(Validator& v, const PlotTable& story) {
  // The return spares an empty story the reports on its years.
  if (!v.Require(!story.DataList.empty(), story, "", "can be played, but has no plots")) return;
  CheckAllShown(v, story, CheckYears(v, story));
  for (const PlotDefine& plot : story) {
    v.Require(!HasEvent(plot, TypeEvent::LeaveFuben) && !HasEvent(plot, TypeEvent::PassFuben), plot, "TypeEvent",
              "only a dungeon's plot can end a dungeon");
  }
}

bool Promotes(const Tables& tables, const PlotDefine& plot) {
  return std::ranges::any_of(plot.Effects, [&](int id) {
    // An effect id without a row is passed over here.
    const auto* effect = tables.PlotEffect.GetOrDefault(id);
    return effect && effect->Type == PlotEffectType::SETPERIOD;
  });
}

void CheckDungeon(Validator& v, const FubenTable& dungeons, const FubenDefine& row, const PlotGraph& graph,
                  const std::vector<bool>& promoting, const PlotTable& plots) {
  v.Require(row.ID > 0, row, "ID", "must be above 0");
  v.Names(row, "BeginPlotID", row.BeginPlotID, plots);
  if (row.Request != 0) v.Names(row, "Request", row.Request, dungeons);
  // Only a DJ dungeon may leave Promotion at 0; any other type must name a period.
  if (row.Promotion != 0 || row.Type != FubenType::DJ) v.Names(row, "Promotion", row.Promotion, v.tables.Period);
  const auto begin = graph.NodeOf(row.BeginPlotID);
  // `promoting` is indexed by node, so it must come from the same graph. `begin` is empty when
  // BeginPlotID names no plot, and is tested before use.
  v.Require(row.Type != FubenType::DJ || (begin && promoting[*begin]), row, "BeginPlotID",
            "a tribulation must be able to promote");
}

// The dungeons that some life can enter: one needs its Request passed first, and the life must reach its ReqAge.
std::set<int> Enterable(Validator& v, const FubenTable& dungeons) {
  const int oldest = OldestLife(v.tables);
  // Holds the verdict for dungeons already settled, so a chain that several dungeons share is
  // walked once.
  std::map<int, bool> known;
  for (const FubenDefine& first : dungeons) {
    // Along the chain of requests, to its first dungeon or to one already known.
    std::vector<const FubenDefine*> chain;
    std::set<int> onChain;
    bool enters = true;
    for (const FubenDefine* row = &first; row;
         row = row->Request == 0 ? nullptr : dungeons.GetOrDefault(row->Request)) {
      if (const auto found = known.find(row->ID); found != known.end()) {
        enters = found->second;
        break;
      }
      // A request that comes round to itself is never met.
      if (!onChain.insert(row->ID).second || row->ReqAge > oldest) {
        enters = false;
        break;
      }
      chain.push_back(row);
      // Without this test a request for an absent dungeon would end the walk with a null row and
      // leave `enters` true.
      if (row->Request != 0 && !dungeons.Contains(row->Request)) {
        enters = false;
        break;
      }
    }
    // Every dungeon on the chain depends on those after it, so they share one verdict. If 3
    // requests 2 and 2 requests 1, an unreachable 1 shuts out all three.
    for (const FubenDefine* row : chain) known.emplace(row->ID, enters);
  }
  std::set<int> enterable;
  for (const FubenDefine& row : dungeons) {
    if (known[row.ID]) {
      enterable.insert(row.ID);
    } else {
      // Blames the row's own age if that is too high, and otherwise its chain of requests.
      v.Warn(row, row.ReqAge > oldest ? "ReqAge" : "Request", "no life can enter this dungeon");
    }
  }
  return enterable;
}

// `big_difficulty` picks the rows of one difficulty from the table that the big plot's difficulties share.
void CheckDungeons(Validator& v, const FubenTable& dungeons, const PlotTable& plots, int big_difficulty = 0) {
  std::vector<int> starts;
  const PlotGraph graph(plots);
  const std::vector<bool> promoting = graph.Leads([&](const PlotDefine& plot) { return Promotes(v.tables, plot); },
                                                  [](const PlotDefine& plot) { return !EndsChain(plot); });
  // Looks at the whole table, not just one difficulty, because Request is looked up in it without
  // regard to PlotBigDiff.
  const std::set<int> enterable = Enterable(v, dungeons);
  for (const FubenDefine& row : dungeons) {
    // A big_difficulty of 0 means no filter.
    if (big_difficulty != 0 && row.PlotBigDiff != big_difficulty) continue;
    CheckDungeon(v, dungeons, row, graph, promoting, plots);
    // A dungeon that no life can enter lends no start, so plots found only in it are warned about
    // as well.
    if (enterable.contains(row.ID)) starts.push_back(row.BeginPlotID);
  }
  CheckAllShown(v, plots, std::move(starts));
  for (const PlotDefine& plot : plots) {
    v.Require(plot.IsHaveEvent, plot, "IsHaveEvent", "a dungeon's plot needs an event, or the dungeon never ends");
  }
}

bool NamesAChapter(const std::string& label) {
  // The numerals are alternatives and not a bracketed set because the regex works on single chars,
  // while each numeral takes several. The colon after the group makes 十一 match in full, since 十
  // alone is not followed by it.
  static const std::regex kChapter("^章(一|二|三|四|五|六|七|八|九|十|十一|十二|十三|十四)：");
  return std::regex_search(label, kChapter);
}

void CheckChapters(Validator& v, const PlotTable& story, int difficulty) {
  // A difficulty without a row is skipped entirely, its story included.
  if (!v.tables.DovOrozOvoDifficulty.Contains(difficulty)) return;
  CheckStory(v, story);
  const auto* endings = v.Needs(v.tables.DovOrozOvoEnding, difficulty);
  std::vector<int> years;
  for (const PlotDefine& plot : story) {
    v.Require(NamesAChapter(plot.Years), plot, "Years", "must read like 章三：title, with a numeral up to 十四");
    if (plot.TypeEvent != TypeEvent::Succ) continue;
    years.push_back(plot.Index);
    // If the whole row of endings is missing, Needs has dealt with it and the plots are not blamed
    // one by one.
    v.Require(!endings || FindBy(endings->EndingArtworks, &EndingArtwork::PlotId, plot.ID), plot, "ID",
              "this ending has no picture in DovOrozOvoEnding");
  }
  // The reward grows from the year of the first ending to that of the last.
  v.Require(years.size() >= 2 && std::ranges::is_sorted(years) && years.front() < years.back(), story, "",
            "needs two or more Succ plots, in rising order of Index");
}

void CheckMystery(Validator& v) {
  int floor = 0;
  for (const PlotTable* story : v.PlotTables()) {
    // The count goes up before it is compared, so floors above the maximum are counted but not
    // checked. With 12 tables and a maximum of 10, ten stories are checked and `floor` ends at 12,
    // which the test below needs as the full count.
    if (v.NameOf(*story).starts_with("PlotMystery_") && ++floor <= v.constants.MysteryDiffcultMax)
      CheckStory(v, *story);
  }
  v.Require(v.constants.MysteryDiffcultMax <= floor, v.constants, "MysteryDiffcultMax", "can be {} at most", floor);
  CheckDungeons(v, v.tables.FubenMystery, v.tables.PlotFubenMystery);
}

}  // namespace

void CheckStories(Validator& v) {
  const Tables& t = v.tables;
  for (const PlotTable* story : {&t.Plot1_1, &t.Plot1_2, &t.Plot1_3}) CheckStory(v, *story);
  CheckDungeons(v, t.Fuben1, t.Fuben_1);
  CheckDungeons(v, t.Fuben2, t.Fuben_2);
  CheckDungeons(v, t.Fuben3, t.Fuben_3);
  CheckMystery(v);
  CheckChapters(v, t.PlotDovOrozOvo_1, 1);
  CheckChapters(v, t.PlotDovOrozOvo_2, 2);
  CheckDungeons(v, t.FubenDovOrozOvo, t.PlotFubenDovOrozOvo);
  // Everything below belongs to the big plot and is skipped while its lock table is empty, so
  // checks for other stories must stand above this line.
  if (t.PlotBigLock.DataList.empty()) return;
  for (const PlotTable* story : {&t.PlotBig1001_1, &t.PlotBig1001_2, &t.PlotBig1001_3}) CheckStory(v, *story);
  // The three calls share one dungeon table but have a plot table each, so the last argument must
  // match the plots passed.
  CheckDungeons(v, t.BigFuben, t.PlotBigFuben1001_1, 1);
  CheckDungeons(v, t.BigFuben, t.PlotBigFuben1001_2, 2);
  CheckDungeons(v, t.BigFuben, t.PlotBigFuben1001_3, 3);
}

}  // namespace cfg::pack

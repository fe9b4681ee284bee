// The words that say where a plot leads.
#include <algorithm>

#include "pack/compiler/plot_builder.h"

namespace cfg::pack {

// Tries each event word in turn and lets its handler set the type and add the targets. A word is
// taken from the source before it is read, so even a faulty one does not come up again among the
// plain fields.
void PlotBuilder::ReadEvent() {
  using Handler = void (PlotBuilder::*)(const DataNode&);
  static constexpr std::pair<std::string_view, Handler> kEvents[] = {
      {"next", &PlotBuilder::ReadNext}, {"choose", &PlotBuilder::ReadChoice}, {"test", &PlotBuilder::ReadTest},
      {"best", &PlotBuilder::ReadBest}, {"battle", &PlotBuilder::ReadBattle}, {"shop", &PlotBuilder::ReadShop},
      {"end", &PlotBuilder::ReadEnd}};
  // A TypeEvent written out counts as the one event, so any event word beside it throws. Otherwise
  // the first word sets the flag and the second throws.
  bool has_event = source_.Has("TypeEvent");
  for (const auto& [word, read] : kEvents) {
    const DataNode* entry = source_.Take(word);
    if (!entry) continue;
    reader_.Field(word).Attempt(*entry, [&] {
      if (std::exchange(has_event, true)) throw ContentError("a plot has one event at most; chain another with next");
      // plot_ may have started from a row already in the table, whose targets would otherwise stay
      // in front of the new ones.
      plot_.ListEvent.clear();
      (this->*read)(*entry);
    });
  }
  plot_.IsHaveEvent |= has_event;
  // A list written out replaces the targets that an event word has added.
  if (const DataNode* list = source_.Take("ListEvent")) {
    plot_.ListEvent.clear();
    for (const DataNode& target : reader_.Elements(*list)) AddTarget(target, "ListEvent");
  }
}

void PlotBuilder::ReadNext(const DataNode& target) {
  plot_.TypeEvent = TypeEvent::Union;
  AddTarget(target, "next");
}

// Captions and targets are added in the same order, so the caption at one position belongs to the
// target at the same position. With `pick` the same entries become a random selection.
void PlotBuilder::ReadChoice(const DataNode& options) {
  const DataNode* pick = source_.Take("pick");
  plot_.TypeEvent = pick ? TypeEvent::RandomSelect : TypeEvent::SelectAB;
  if (pick) ReadPick(*pick);
  plot_.ListSelect.clear();
  const Reader reader = reader_.Field("choose");
  for (const DataNode& written : reader.Elements(options)) {
    reader.Attempt(written, [&] {
      RowSource option(reader.Evaluate().Resolve(written));
      const DataNode* caption = option.Take("option");
      if (!caption) throw ContentError("each entry needs an option: the text of its button");
      plot_.ListSelect.push_back(reader.As<std::string>(*caption));
      const DataNode* target = option.Take("goto");
      // Without a goto, what is left of the entry is itself the plot that the button leads to.
      // With one, nothing else may stand beside it, and the rest is reported.
      if (!target) return plot_.ListEvent.push_back(BuildInPlace(std::move(option)));
      AddTarget(*target, "goto");
      for (const DataNode* entry : option.TakeRest()) reader.ReportUnknown(*entry, {});
    });
  }
}

// One written value yields both the attribute and the number it must reach. The target for `pass`
// always comes before the one for `fail`.
void PlotBuilder::ReadTest(const DataNode& test) {
  const auto threshold = reader_.Word("test", "AttrSingleNeedValue").As<Role::AddAttr>(test);
  plot_.TypeEvent = TypeEvent::SelectByAttrSingle;
  plot_.AttrSingleNeedType = threshold.Type;
  plot_.AttrSingleNeedValue = threshold.Value;
  AddTargets({"pass", "fail"});
}

// Each key is an attribute and its value the target, so AttrCompare and ListEvent grow side by
// side and must keep the same order.
void PlotBuilder::ReadBest(const DataNode& targets) {
  plot_.TypeEvent = TypeEvent::FromSelfAttrHigh;
  plot_.AttrCompare.clear();
  for (const DataNode& entry : EntriesOf(reader_.Evaluate().Resolve(targets))) {
    const auto attr = Engine::ParseEnum<Role::AttrType>(entry.key);
    if (!attr) throw ContentError("{} is no attribute", entry.key);
    plot_.AttrCompare.push_back(*attr);
    AddTarget(entry, "best");
  }
}

// With a `pool` the targets are its plots followed by `die`, and `bout` is not read. Without one
// they are `win`, `lose` and `die`, in this order.
void PlotBuilder::ReadBattle(const DataNode& attack) {
  plot_.Hurt = {reader_.Word("battle", "Hurt").As<Plot::Hurt>(attack)};
  if (const DataNode* pool = source_.Take("pool")) {
    plot_.TypeEvent = TypeEvent::EnterRandomMultiBattle;
    if (const DataNode* pick = source_.Take("pick")) ReadPick(*pick);
    for (const DataNode& target : reader_.Elements(*pool)) AddTarget(target, "pool");
    return AddTargets({"die"});
  }
  const DataNode* written = source_.Take("bout");
  // Read before the bout is checked, so that a wrong bout does not hide mistakes in the targets.
  AddTargets({"win", "lose", "die"});
  static const std::map<std::string, TypeEvent> kBouts = {{"", TypeEvent::Battle},
                                                          {"first", TypeEvent::EnterMultiBattle},
                                                          {"middle", TypeEvent::MultiBattle},
                                                          {"last", TypeEvent::LeaveMultiBattle}};
  const auto bout = kBouts.find(written ? reader_.Field("bout").As<std::string>(*written) : "");
  if (bout == kBouts.end()) throw ContentError("bout is first, middle or last");
  plot_.TypeEvent = bout->second;
}

void PlotBuilder::ReadShop(const DataNode& kind) {
  AddTargets({"buy", "leave"});
  const auto goods = reader_.Field("shop").As<std::string>(kind);
  if (goods != "souls" && goods != "pills") throw ContentError("a shop sells souls or pills");
  plot_.TypeEvent = goods == "souls" ? TypeEvent::TreasureDrawCard : TypeEvent::Consumable;
}

void PlotBuilder::ReadEnd(const DataNode& ending) {
  using enum TypeEvent;
  const auto event = Engine::ParseEnum<TypeEvent>(reader_.Field("end").As<std::string>(ending));
  // An empty result differs from all four values, so an unknown word throws here as well, and the
  // event can be read below without another check.
  if (event != Dead && event != Succ && event != PassFuben && event != LeaveFuben) {
    throw ContentError("expected Dead, Succ, PassFuben or LeaveFuben");
  }
  plot_.TypeEvent = *event;
}

// Equal bounds are stored once: 2 and 2 give {2}, while 1 and 3 give {1, 3}.
void PlotBuilder::ReadPick(const DataNode& count) {
  const auto [least, most] = reader_.Field("pick").Bounds(count);
  plot_.RandomNum = least == most ? std::vector{least} : std::vector{least, most};
}

// The order of the words is the order in ListEvent. A missing target is reported on the plot
// itself, as it has no entry of its own.
void PlotBuilder::AddTargets(std::initializer_list<std::string_view> words) {
  for (const std::string_view word : words) {
    if (const DataNode* target = source_.Take(word)) {
      AddTarget(*target, word);
    } else {
      reader_.Field(word).Report(source_.Node(), "the event needs this target");
    }
  }
}

// A target is a mapping to build in place, a label or a number. For a label that spans years, the
// copy for this plot's own year is chosen: with copies for 3, 4 and 5, a plot of year 4 leads to
// the second.
void PlotBuilder::AddTarget(const DataNode& written, std::string_view word) {
  const Reader reader = reader_.Word(word, "ListEvent");
  reader.Attempt(written, [&] {
    const DataNode& target = reader.Evaluate().Resolve(written);
    // The branch is built before its id is added, so ReadId counts only the targets in front of
    // it.
    if (target.IsMap()) return plot_.ListEvent.push_back(BuildInPlace(RowSource(target)));
    const Label* label = reader.Evaluate().AsLabel(ScalarOf(target));
    if (!label || label->size() == 1) return plot_.ListEvent.push_back(reader.As<int>(target));
    const auto copy = std::ranges::find(*label, plot_.Index, &LabelledRow::year);
    if (copy == label->end()) throw ContentError("{} spans years, but not the year {}", target.scalar, plot_.Index);
    plot_.ListEvent.push_back(copy->id);
  });
}

// A name can lead back to the mapping that holds it, which would build plots without end. The
// outermost plot has depth 0, and one at depth 101 may build no further.
int PlotBuilder::BuildInPlace(RowSource source) {
  constexpr int kDeepest = 100;
  if (depth_ > kDeepest) throw ContentError("this plot contains itself; jump to a label instead");
  const DataNode* index = source.Take("Index");
  // Only a branch with its own Index gets a year here; Begin gives the others that of the parent.
  // Both can still read the parent's `age`, since their scope lies inside scope_.
  const auto year = index ? std::optional(reader_.Field("Index").As<int>(*index)) : std::nullopt;
  return PlotBuilder(destination_, std::move(source), scope_, this).Build(year, {});
}

}  // namespace cfg::pack

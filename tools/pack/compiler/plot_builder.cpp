/*
 * Turns one written plot into rows of its table. Add starts one builder for each year, and Build
 * finds the id, takes a place in the table, fills plot_ and moves it to that place at the end. A
 * target written in place gets a builder of its own, with this one as parent, and writes to the
 * same table in the meantime. That is why plot_ is a separate copy and the row is remembered by
 * its position.
 */
#include "pack/compiler/plot_builder.h"

#include "pack/compiler/plot_rules.h"

namespace cfg::pack {

void PlotBuilder::Add(const Destination& destination, RowSource source, const Scope& scope) {
  const std::string name(destination.name);
  const Reader reader(scope, name, destination.draft.problems);
  const DataNode* repeat = source.Take("repeat");
  const DataNode* age = source.Take("age");
  if (!age) age = source.Take("Index");
  if (!age) {
    PlotBuilder(destination, std::move(source), scope, nullptr).Build(std::nullopt, {});
    return;
  }
  const auto years = reader.Field(age->key).As<std::vector<int>>(*age);
  if (years.empty()) throw ContentError("age names no year");
  // All copies would share that ID and claim the same row.
  if (years.size() > 1 && source.Has("ID")) throw ContentError("a plot that spans years cannot have one ID");
  const bool repeats = repeat && reader.Field("repeat").As<bool>(*repeat);
  std::vector<int> earlier;
  for (const int year : years) {
    // Each copy gets its own source, because a builder takes entries out of it. For the years 3, 4
    // and 5, the last copy receives the ids of the first two; with `repeat` the list stays empty.
    const int id = PlotBuilder(destination, source, scope, nullptr).Build(year, earlier);
    if (!repeats) earlier.push_back(id);
  }
}

PlotBuilder::PlotBuilder(const Destination& destination, RowSource source, const Scope& outer,
                         const PlotBuilder* parent)
    : destination_(destination),
      source_(std::move(source)),
      parent_(parent),
      depth_(parent ? parent->depth_ + 1 : 0),
      scope_(outer.Inner()),
      row_name_(destination.name),
      reader_(scope_, row_name_, destination.draft.problems) {}

int PlotBuilder::Build(std::optional<int> year, const std::vector<int>& earlier) {
  auto& [name, table, draft] = destination_;
  // Bound before anything is read, so that the label and all fields can use it.
  if (year) scope_.Bind("age", static_cast<double>(*year));
  const DataNode* label = source_.Take("label");
  const int id = ReadId(year, label);
  row_name_ += fmt::format(" {}", id);

  // The place is taken first, so that a plot stands before its branches.
  const std::size_t position = draft.Place(name, table, std::optional(id), source_.Node());
  // Starts from what the table holds at this place, so a plot that was there before keeps the
  // fields that the source does not mention. Begin sets its starting values only for a new id.
  plot_ = table.DataList[position];
  if (!table.Contains(id)) Begin(year);
  plot_.ID = id;
  if (year) plot_.Index = *year;
  // Comes after Begin, from which a branch has the year of its parent.
  if (label) draft.AddLabel(reader_, *label, id, plot_.Index);

  ReadFields();
  // Checked after the fields are read, since they may change the Pid that Begin set.
  if (plot_.Pid == 0) {
    for (const int other : earlier) plot_.Conditions.push_back(NotYetShown(other, draft, source_.Node()));
  }
  table.DataList[position] = std::move(plot_);
  return id;
}

// An ID that is written down wins. Otherwise the id is made from the table, the year and a seed:
// the label, the place under the parent, or the text. Changing what serves as seed thus changes
// what the id is made from.
int PlotBuilder::ReadId(std::optional<int> year, const DataNode* label) {
  if (const DataNode* id = source_.Take("ID")) return reader_.Field("ID").Shifted().As<int>(*id);
  std::string seed;
  if (label) {
    seed = reader_.Field("label").As<std::string>(*label);
  } else if (parent_) {
    // The list holds the targets added so far, so the second target of plot 7 gets the seed "7/1".
    seed = fmt::format("{}/{}", parent_->plot_.ID, parent_->plot_.ListEvent.size());
  } else if (const DataNode* text = RowSource(source_).Take(source_.Has("text") ? "text" : "Content")) {
    // The text was taken from a copy of source_, so ReadFields still finds it. Of a text with
    // several parts, only the first counts.
    seed = text->children.empty() ? text->scalar : text->children.front().scalar;
  }
  const int index = year.value_or(parent_ ? parent_->plot_.Index : 0);
  return destination_.draft.MakeId(fmt::format("{}/{}/{}", destination_.name, index, scope_.Qualify(seed)));
}

// Only a plot with a year and no parent starts with Pid 0, the value for which Build adds the
// conditions on earlier copies.
void PlotBuilder::Begin(std::optional<int> year) {
  constexpr int kDefaultWeight = 100;
  plot_.WeightSet.W2 = kDefaultWeight;
  plot_.Pid = year && !parent_ ? 0 : 1;
  if (!parent_) return;
  plot_.Index = parent_->plot_.Index;
  plot_.Years = parent_->plot_.Years;
}

void PlotBuilder::ReadFields() {
  // Branches inherit Years, and the two words below refine WeightSet.
  for (const char* field : {"Years", "WeightSet"}) {
    if (const DataNode* entry = source_.Take(field)) reader_.IntoField(*entry, plot_);
  }
  if (const DataNode* tier = source_.Take("tier")) reader_.Word("tier", "W1").Into(*tier, plot_.WeightSet.W1);
  if (const DataNode* weight = source_.Take("weight")) reader_.Word("weight", "W2").Into(*weight, plot_.WeightSet.W2);
  if (const DataNode* text = source_.Take("text")) reader_.Word("text", "Content").Into(*text, plot_.Content);
  ReadConditions(source_, reader_, destination_.draft, plot_);
  ReadEffects(source_, reader_, destination_.draft, plot_);
  ReadEvent();
  // Must stay last: whatever no word has taken by now is read as a field of that name.
  for (const DataNode* entry : source_.TakeRest()) reader_.IntoField(*entry, plot_);
}

}  // namespace cfg::pack

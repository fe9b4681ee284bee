/*
 * Turns a plot's condition and effect entries into the fields of a PlotDefine. ReadConditions and
 * ReadEffects take their keys out of the RowSource one after another. The short words under `when`
 * and `gain` go through ForEachWord to Condition or Effect, which build one row per entry, and
 * draft.Share returns the id that the plot stores. Bad content is thrown as ContentError and
 * reported by the nearest Attempt around it. The keys must be taken in the order shown, because
 * some steps replace a list and later ones append to it.
 */
#include "pack/compiler/plot_rules.h"

#include <algorithm>

namespace cfg::pack {
namespace {

using Plot::PlotConditionDefine;
using Plot::PlotEffectDefine;

// Each element is the id of a row, or a row written in place.
template <typename Row>
std::vector<int> ReadRowsOrIds(const DataNode& list, const Reader& reader, Draft& draft) {
  std::vector<int> ids;
  // One Attempt spans the whole list, so a throw in the loop ends it and the ids gathered so far
  // are returned. An id that cannot be read is reported inside As instead, and the loop goes on
  // with 0 in its place.
  reader.Attempt(list, [&] {
    for (const DataNode& element : reader.Elements(list)) {
      const DataNode& node = reader.Evaluate().Resolve(element);
      if (!node.IsMap()) {
        ids.push_back(reader.As<int>(node));
        continue;
      }
      if (node.Find("ID")) throw ContentError("a row written in place has no ID");
      Row row = reader.As<Row>(node);
      if constexpr (std::is_same_v<Row, PlotConditionDefine>) {
        const bool names_plots =
            row.Type == PlotConditionType::PASSPLOTREQ || row.Type == PlotConditionType::NOTRRIGERPLOT;
        // Para is not among the field names that carry the id shift, since its meaning depends on
        // Type. Once Type is known to name plots, Para is read again with the shift, and that
        // second read replaces the first.
        if (names_plots && node.Find("Para")) reader.Field("Para").Shifted().Into(*node.Find("Para"), row.Para);
      }
      ids.push_back(draft.Share(std::move(row), node));
    }
  });
  return ids;
}

// Calls read(entry, word) for each entry of `when` or `gain`.
void ForEachWord(const DataNode& map, const Reader& reader,
                 const std::function<void(const DataNode&, const std::string&)>& read) {
  reader.Attempt(map, [&] {
    for (const DataNode& entry : EntriesOf(reader.Evaluate().Resolve(map))) {
      // The inner Attempt keeps a bad entry from stopping the others; the outer one catches a map
      // that cannot be resolved or listed. The report path uses the key as written, while `read`
      // gets its evaluated text.
      reader.Field(entry.key).Attempt(entry, [&] { read(entry, reader.Evaluate().Text(entry.key)); });
    }
  });
}

// Builds the row for one entry of `when`. Attribute names are tried before the fixed words, so an
// attribute would win over a word spelled the same. `outer` stands at `when`; its Word("…",
// "AttrReq") applies the scaling of AttrReq, while `reader` scales by the word itself.
PlotConditionDefine Condition(const DataNode& entry, const std::string& word, const Reader& outer) {
  using enum PlotConditionType;
  const Reader reader = outer.Field(word);
  const auto attrs = [&] { return outer.Word(word, "AttrReq").As<std::vector<Role::AttrReq>>(entry); };
  const auto counters = [&] { return reader.As<std::vector<Plot::CountFilterReq>>(entry); };
  const auto numbers = [&] { return reader.As<std::vector<int>>(entry); };
  if (Engine::ParseEnum<Role::AttrType>(word)) {
    return {.Type = ATTRREQ, .AttrReq = {outer.Word(word, "AttrReq").Ranged<Role::AttrReq>(entry)}};
  }
  if (word == "any") return {.Type = ATTRORREQ, .AttrReq = attrs()};
  if (word == "count") return {.Type = COUNTFILTERREQ, .CountFilterReq = counters()};
  if (word == "count_any") return {.Type = COUNTFILTERORREQ, .CountFilterReq = counters()};
  if (word == "talent") return {.Type = TALENTREQ, .Para = numbers()};
  if (word == "period") return {.Type = PERIODREQ, .Para = numbers()};
  if (word == "lead") return {.Type = FEMALEREQ, .Para = numbers()};
  if (word == "tree") return {.Type = HASACTIVETALENTTREE, .Para = numbers()};
  if (word == "assigned") return {.Type = ASIGNATTRREQ, .Para = numbers()};
  // Shifted is needed because "seen" is not a field name that Word knows to hold plot ids.
  if (word == "seen") return {.Type = PASSPLOTREQ, .Para = reader.Shifted().As<std::vector<int>>(entry)};
  if (word != "money") throw ContentError("this is no attribute and no kind of condition");
  const auto [least, most] = reader.Bounds(entry);
  // The upper end is stored as one past the last value: "5..9" becomes {5, 10}, and "5.." becomes
  // {5, 1000000000}, which still fits an int.
  return {.Type = STONEREQ, .Para = {least, most + 1}};
}

// Every plot of `after` must have been shown, but only one year of a plot that spans several can have been.
void ReadAfter(const DataNode& list, const Reader& reader, Plot::PlotDefine& plot) {
  for (const DataNode& element : reader.Elements(list)) {
    const Label* label = reader.Evaluate().AsLabel(ScalarOf(element));
    if (!label || label->size() == 1) {
      // A plain id or a label with one year joins the list whose plots must all have been shown.
      plot.ListPlotsAppear.push_back(reader.As<int>(element));
    } else if (plot.ListPlotAppear.empty()) {
      // The years of one plot go to the list that any single plot satisfies. That list can express
      // only one such choice, so it must still be empty here, which also rules out ids from
      // after_any.
      for (const LabelledRow& copy : *label) plot.ListPlotAppear.push_back(copy.id);
    } else {
      throw ContentError("only one plot may span years, and none beside after_any; use a counter");
    }
  }
}

PlotEffectDefine Stones(const DataNode& entry, const Reader& reader) {
  const auto [least, most] = reader.Bounds(entry);
  if (most == Reader::kNoLimit) throw ContentError("this range needs both its ends");
  // A single amount stays one number and a range becomes two, the second exclusive: "5" gives {5},
  // "5..9" gives {5, 10}.
  return {.Type = PlotEffectType::ADDSTONE, .Para = least == most ? std::vector{least} : std::vector{least, most + 1}};
}

PlotEffectDefine RandomAttributes(const DataNode& map, const Reader& reader) {
  // Para holds how many attributes to pick, 1 unless `pick` overwrites it. Every other word is
  // read as an attribute with its range, so {pick: 2} plus three attributes gives Para {2} and
  // three RandomAddAttr entries.
  PlotEffectDefine effect{.Type = PlotEffectType::RANDOMADDATTR, .Para = {1}};
  ForEachWord(map, reader, [&](const DataNode& entry, const std::string& word) {
    if (word == "pick") return reader.Field(word).Into(entry, effect.Para.front());
    effect.RandomAddAttr.push_back(reader.Word(word, "RandomAddAttr").Ranged<Role::AttrReq>(entry));
  });
  return effect;
}

// Reads a reward in its short form, an id or a list of ids, or in its long form, a map of `from`
// and `weights`.
PlotEffectDefine Drop(PlotEffectType type, const DataNode& node, const Reader& reader) {
  PlotEffectDefine effect{.Type = type};
  if (!reader.Evaluate().Resolve(node).IsMap()) {
    // Without a map there are no weights, so the weighted type gives way to the plain one. The
    // other types are the same in both forms.
    if (type == PlotEffectType::ADDTEATUREBYWEIGHT) effect.Type = PlotEffectType::ADDTEATURE;
    reader.Into(node, effect.Para);
    return effect;
  }
  ForEachWord(node, reader, [&](const DataNode& entry, const std::string& word) {
    if (word == "from") return reader.Field(word).Into(entry, effect.Para);
    if (word == "weights") return reader.Field(word).Into(entry, effect.RewardWeights);
    reader.ReportUnknown(entry, {"from", "weights"});
  });
  return effect;
}

PlotEffectDefine Effect(const DataNode& entry, const std::string& word, const Reader& outer) {
  using enum PlotEffectType;
  const Reader reader = outer.Field(word);
  if (const auto attr = Engine::ParseEnum<Role::AttrType>(word)) {
    // Designated initializers must follow the order in which the struct declares its members,
    // hence AddAttrs before Type.
    return {.AddAttrs = {{*attr, outer.Word(word, "AddAttrs").As<int>(entry)}}, .Type = ADDATTR};
  }
  if (word == "stones") return Stones(entry, reader);
  if (word == "count")
    return {.Type = ADDCOUNTFILTER, .AddCountFilter = reader.As<std::vector<Plot::CountFilter>>(entry)};
  if (word == "period") return {.Type = SETPERIOD, .Para = {reader.As<int>(entry)}};
  if (word == "random") return RandomAttributes(entry, reader);
  if (word == "technique") return Drop(ADDTEATUREBYWEIGHT, entry, reader);
  if (word == "item") return Drop(ADDITEM, entry, reader);
  if (word == "gf") return Drop(ADDGFITEM, entry, reader);
  if (word == "zf") return Drop(ADDZFITEM, entry, reader);
  if (word == "fl") return Drop(ADDFLITEM, entry, reader);
  throw ContentError("this is no attribute and no kind of effect");
}

}  // namespace

void ReadConditions(RowSource& source, const Reader& reader, Draft& draft, Plot::PlotDefine& plot) {
  for (const char* field : {"ListPlotAppear", "ListPlotsAppear"}) {
    if (const DataNode* list = source.Take(field)) reader.IntoField(*list, plot);
  }
  if (const DataNode* list = source.Take("Conditions")) {
    // This assigns the whole list, so it must run before `when` and `unless`, which append to it;
    // later it would drop their conditions.
    plot.Conditions = ReadRowsOrIds<PlotConditionDefine>(*list, reader.Field("Conditions"), draft);
  }
  if (const DataNode* map = source.Take("when")) {
    const Reader when = reader.Field("when");
    ForEachWord(*map, when, [&](const DataNode& entry, const std::string& word) {
      plot.Conditions.push_back(draft.Share(Condition(entry, word, when), entry));
    });
  }
  // Reading into ListPlotAppear clears it first. `after` therefore has to come later: it may add
  // the years of a plot to this list, and it checks that the list is empty.
  if (const DataNode* list = source.Take("after_any"))
    reader.Word("after_any", "ListPlotAppear").Into(*list, plot.ListPlotAppear);
  if (const DataNode* list = source.Take("after")) {
    const Reader after = reader.Word("after", "ListPlotsAppear");
    after.Attempt(*list, [&] { ReadAfter(*list, after, plot); });
  }
  if (const DataNode* list = source.Take("unless")) {
    // Borrowing the name ListPlotAppear gives the ids their shift and expands a label to all its
    // years. Each id gets its own condition, so a plot with three years adds three, and all of
    // them must hold.
    for (const int id : reader.Word("unless", "ListPlotAppear").As<std::vector<int>>(*list)) {
      plot.Conditions.push_back(NotYetShown(id, draft, *list));
    }
  }
}

void ReadEffects(RowSource& source, const Reader& reader, Draft& draft, Plot::PlotDefine& plot) {
  if (const DataNode* list = source.Take("Effects")) {
    // As with Conditions, the assignment comes before `gain` appends.
    plot.Effects = ReadRowsOrIds<PlotEffectDefine>(*list, reader.Field("Effects"), draft);
  }
  if (const DataNode* map = source.Take("gain")) {
    const Reader gain = reader.Field("gain");
    ForEachWord(*map, gain, [&](const DataNode& entry, const std::string& word) {
      plot.Effects.push_back(draft.Share(Effect(entry, word, gain), entry));
    });
  }
}

// `plot_id` is stored as given, so the caller must already have applied any shift.
int NotYetShown(int plot_id, Draft& draft, const DataNode& place) {
  return draft.Share(PlotConditionDefine{.Type = PlotConditionType::NOTRRIGERPLOT, .Para = {plot_id}}, place);
}

}  // namespace cfg::pack

/*
 * Finds the ids by which rows name other rows and tells for each whether its target exists.
 * LinkWalk's constructor first gathers the table names and the plot ids, so that Run can judge a
 * link to a table that comes later in the order. Run then notes the current table, row and key
 * function, and the helpers below LinksOf bring each id to Visit, which joins it with them into a
 * Link. RequireLinks makes the same walk and throws only after its end, so its count is complete.
 */
#include "config/links.h"

#include <fmt/format.h>

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "config/schema.h"

namespace cfg {
namespace {

// Stands where a table's name would, for ids that may lie in more than one table. Link::Problem
// compares the target with it to choose its wording.
constexpr std::string_view kAnyPlot = "plot";

// Walks the rows of every table and hands each of their links to the visitor.
class LinkWalk {
 public:
  // Both arguments are kept by reference, so they must outlive the walk. Tables are told apart by
  // address, which is why the same Tables object has to serve both passes.
  LinkWalk(const Tables& tables, const std::function<void(const Link&)>& visit) : t_(tables), visit_(visit) {
    ForEachTable(t_, [this]<typename Row, typename Key>(const TableName& name, const Table<Row, Key>& table) {
      names_.emplace(&table, name.property);
      if constexpr (std::is_same_v<Row, Plot::PlotDefine>) {
        // Plots of every table with this row type go into one set, so a link to a plot holds
        // whichever of those tables has the id.
        for (const Row& plot : table) plots_.insert(plot.ID);
      }
    });
  }

  void Run() {
    ForEachTable(t_, [this]<typename Row, typename Key>(const TableName& name, const Table<Row, Key>& table) {
      table_ = name.property;
      // The row travels as a void pointer, and this function gives it its type back. It captures
      // nothing, so it fits a plain function pointer, and the key is turned into text only when a
      // Link is asked for its name.
      key_of_ = [](const void* row) { return fmt::to_string(KeyOf<Key>(*static_cast<const Row*>(row))); };
      for (const Row& row : table) {
        row_ = &row;
        LinksOf(row, table);
      }
    });
  }

 private:
  template <typename Row, typename Key>
  void LinksOf(const Row& row, const Table<Row, Key>& table) {
    NamedByRef(row);
    // Every price, cost and reward, named by the row's own field however deep it lies. Id 0 is none.
    ForEachStoredField(row, [&](std::string_view field, const auto& value) {
      ForEachGoods(field, value, [&](std::string_view, const item::Simple& goods) {
        if (goods.Id != 0) NamesGoods(field, goods.Id);
      });
    });
    NamedById(row, table);
  }

  // The links that the loader fills, known by their names as it knows them.
  template <typename Row>
  void NamedByRef(const Row& row) {
    // The two types named here come before the general test because their ItemID is judged
    // differently: one names a row of TalentTree, the other may also name a random pack.
    if constexpr (std::is_same_v<Row, TalentTreeUpgradeCfg>) {
      Names("ItemID", row.ItemID, t_.TalentTree);
    } else if constexpr (std::is_same_v<Row, AdBox::BoxRewardCfg>) {
      // A box may give a random pack, which is no row of Item; the gains dialog opens it.
      NamesGoods("ItemID", row.ItemID);
    } else if constexpr (requires { row.ItemID_Ref; }) {
      // The presence of the _Ref member picks the link when the code is built, so a new row type
      // with ItemID and ItemID_Ref is covered without a change. A _Ref member of a new name needs
      // a line of its own.
      Names("ItemID", row.ItemID, t_.Item);
    }
    if constexpr (requires { row.PieceID_Ref; }) Names("PieceID", row.PieceID, t_.Item);
    if constexpr (requires { row.ContentList_Ref; }) Names("ContentList", row.ContentList, t_.Item);
    if constexpr (requires { row.TaskIdList_Ref; }) Names("TaskIdList", row.TaskIdList, t_.TaskData);
    if constexpr (requires { row.ProductId_Ref; }) Names("ProductId", row.ProductId, t_.Product);
    if constexpr (requires { row.SpecialDescId_Ref; }) {
      // Here 0 means no description. The other links of this method have no such exception, so an
      // ItemID of 0 is broken unless Item has a row 0.
      if (row.SpecialDescId != 0) Names("SpecialDescId", row.SpecialDescId, t_.SpecialDesc);
    }
  }

  // The ids that readers look up themselves.
  template <typename Row, typename Key>
  void NamedById(const Row& row, const Table<Row, Key>& table) {
    using namespace Plot;
    // A row type takes only the first branch that fits it, so all the links of one type must stand
    // in the same branch. The branches that test for a member instead of a type catch whatever was
    // not named before them.
    if constexpr (std::is_same_v<Row, PlotDefine>) {
      Names("Effects", row.Effects, t_.PlotEffect);
      Names("Conditions", row.Conditions, t_.PlotCondition);
      // Looked up in the very table that holds the row, not in all tables of plots: an id that
      // only another plot table has is a broken link here.
      Names("ListEvent", row.ListEvent, table);
      NamesPlots("ListPlotAppear", row.ListPlotAppear);
      NamesPlots("ListPlotsAppear", row.ListPlotsAppear);
    } else if constexpr (std::is_same_v<Row, FubenDefine>) {
      NamesPlot("BeginPlotID", row.BeginPlotID);
      if (row.Request != 0) Names("Request", row.Request, table);
      // A Promotion of 0 is passed over only for the type DJ. With any other type, 0 is looked up
      // in Period like any id.
      if (row.Promotion != 0 || row.Type != FubenType::DJ) Names("Promotion", row.Promotion, t_.Period);
    } else if constexpr (std::is_same_v<Row, Role::CharacterCfg>) {
      Names("ListTalent", row.ListTalent, t_.Talent);
      Names("BindInitPeriod", row.BindInitPeriod, t_.Period);
    } else if constexpr (std::is_same_v<Row, UnLock::TreasureUnLock>) {
      Names("PeriodNeed", row.PeriodNeed, t_.Period);
    } else if constexpr (std::is_same_v<Row, GeneralSoul::SoulBaseCfg>) {
      Names("FettersID", row.FettersID, t_.Fetters);
    } else if constexpr (std::is_same_v<Row, GeneralSoul::SoulTalentCfg>) {
      Names("SoulID", row.SoulID, t_.SoulBase);
      Names("TalentID", row.TalentID, t_.Talent);
    } else if constexpr (requires { row.FetterIdList; }) {
      Names("FetterIdList", row.FetterIdList, t_.Fetters);
    } else if constexpr (std::is_same_v<Row, Partners::PartnerDefine>) {
      NamesPlots("PredicatePlot", row.PredicatePlot);
      Names("Gifts", row.Gifts, t_.Gift);
    } else if constexpr (std::is_same_v<Row, Immortal::ImmortalCfg>) {
      Names("AddTal", row.AddTal, t_.Talent);
    } else if constexpr (std::is_same_v<Row, Lucky::LuckyItemCfg>) {
      Names("PoolType", row.PoolType, t_.Pool);
    } else if constexpr (std::is_same_v<Row, welkin::WelkinCfg>) {
      Names("NextIDList", row.NextIDList, t_.Welkin);
    } else if constexpr (std::is_same_v<Row, LockCfg>) {
      NamesPlot("PassPlotID", row.PassPlotID);
      // 0 and negative values ask for no earlier plot, while PassPlotID is checked whatever its
      // value.
      if (row.NeedPassPlotID > 0) NamesPlot("NeedPassPlotID", row.NeedPassPlotID);
    } else if constexpr (std::is_same_v<Row, PlotBigLockCfg>) {
      for (const PlotBigDiffLockData& difficulty : row.PlotBigDiffLockData) {
        // The id lies inside a list element, but the link carries the name of the row's own field,
        // so both ids of an element are reported under the list's name.
        NamesPlot("PlotBigDiffLockData", difficulty.PassPlotID);
        if (difficulty.NeedPassPlotID > 0) NamesPlot("PlotBigDiffLockData", difficulty.NeedPassPlotID);
      }
    } else if constexpr (std::is_same_v<Row, DovOrozOvoEndingCfg>) {
      for (const EndingArtwork& ending : row.EndingArtworks) NamesPlot("EndingArtworks", ending.PlotId);
    } else if constexpr (std::is_same_v<Row, DovOrozOvoStageCfg>) {
      Names("LevelList", row.LevelList, t_.DovOrozOvoDifficulty);
    } else if constexpr (std::is_same_v<Row, DovOrozOvoTreasureCfg>) {
      Names("DifficultyList", row.DifficultyList, t_.DovOrozOvoDifficulty);
    } else if constexpr (std::is_same_v<Row, Auto::GameRunStateDefine>) {
      Names("ExpressionIDs", row.ExpressionIDs, t_.Expression);
      Names("SecondExpressionIDs", row.SecondExpressionIDs, t_.Expression);
    } else if constexpr (std::is_same_v<Row, TalentTreeCfg>) {
      for (const TalentTreeLink& link : row.LinkInfo) Names("LinkInfo", link.Id, t_.TalentTree);
    } else if constexpr (std::is_same_v<Row, TalentTreeUpgradeCfg>) {
      for (const TalentTreeCondition& condition : row.PreCondition) {
        Names("PreCondition", condition.Id, t_.TalentTree);
      }
    } else if constexpr (requires { row.PackageId; } && !std::is_same_v<Row, MallItemCfg>) {
      // A package that a store sells is bought through its MallItem row.
      Names("ID", row.ID, t_.MallItem);
    }
  }

  // std::type_identity_t keeps the id out of deduction, so Key comes from the target table alone.
  // The id is taken by reference because its address goes into the Link. names_.at throws if
  // ForEachTable never gave the constructor the target.
  template <typename Row, typename Key>
  void Names(std::string_view field, const std::type_identity_t<Key>& id, const Table<Row, Key>& target) {
    Visit(field, &id, names_.at(&target), target.Contains(id));
  }
  template <typename Row>
  void Names(std::string_view field, const std::vector<int>& ids, const Table<Row, int>& target) {
    // The loop variable must stay a reference, so that the Link points at the element in the row
    // and not at a copy. An empty list yields no link.
    for (const int& id : ids) Names(field, id, target);
  }

  void NamesPlot(std::string_view field, const int& id) { Visit(field, &id, kAnyPlot, plots_.contains(id)); }
  void NamesPlots(std::string_view field, const std::vector<int>& ids) {
    for (const int& id : ids) NamesPlot(field, id);
  }

  // An item, or a random pack, which is opened into items when it is given.
  void NamesGoods(std::string_view field, const int& id) {
    // The target is given as Item even though ItemRandom is searched too, so a broken link's text
    // speaks of Item alone.
    Visit(field, &id, names_.at(&t_.Item), t_.Item.Contains(id) || t_.ItemRandom.Contains(id));
  }

  void Visit(std::string_view field, std::variant<const int*, const std::string*> id, std::string_view target,
             bool holds) {
    // The Link holds pointers and views into the tables, so a visitor that keeps one must not let
    // it outlive them.
    visit_(Link{
        .table = table_, .row = row_, .field = field, .id = id, .target = target, .holds = holds, .key_of = key_of_});
  }

  const Tables& t_;
  const std::function<void(const Link&)>& visit_;
  // The property name of each table, by the table's address.
  std::unordered_map<const void*, std::string_view> names_;
  std::unordered_set<int> plots_;
  // This and the next two members describe the row being walked. Run sets them before LinksOf, and
  // Visit copies them into each Link.
  std::string_view table_;
  const void* row_ = nullptr;
  std::string (*key_of_)(const void*) = nullptr;
};

}  // namespace

std::string Link::RowName() const {
  return fmt::format("{} {}", table, key_of(row));
}

std::string Link::Problem() const {
  // The id points at an int or a string inside the row, and the generic lambda formats either.
  const std::string text = std::visit([](const auto* value) { return fmt::to_string(*value); }, id);
  return target == kAnyPlot ? fmt::format("{} names no plot", text)
                            : fmt::format("{} names no row of {}", text, target);
}

std::string Link::ToString() const {
  return fmt::format("{}, {}: {}", RowName(), field, Problem());
}

void ForEachLink(const Tables& tables, const std::function<void(const Link&)>& visit) {
  LinkWalk(tables, visit).Run();
}

void RequireLinks(const Tables& tables) {
  std::optional<std::string> first;
  int broken = 0;
  ForEachLink(tables, [&](const Link& link) {
    if (link.holds) return;
    // Only the first broken link is turned into text; the rest are just counted. A list with two
    // missing ids adds 2 to the count.
    if (!first) first = link.ToString();
    ++broken;
  });
  if (!first) return;
  throw BrokenLinksError(broken == 1
                             ? fmt::format("The table pack has a broken link: {}", *first)
                             : fmt::format("The table pack has {} broken links, the first: {}", broken, *first));
}

}  // namespace cfg

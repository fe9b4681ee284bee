/*
 * Checks the rows of one story's plot table and returns the faults as text, one line for each
 * faulty row. CheckPlot picks the table and builds a PlotCheck for each row, whose constructor
 * runs the checks and gathers the messages that Line then returns. Nothing is changed or stored.
 */
#include "game/liferun/story/plot_check.h"

#include <fmt/ranges.h>

#include "config/config_manager.h"
#include "game/liferun/story/plot_tables.h"

namespace Game {
namespace {

using cfg::Plot::PlotDefine;

template <class Table>
std::vector<int> MissingFrom(const Table& table, std::vector<int> ids) {
  // The list is a copy of the caller's, so the ids found can be struck from it. Order and
  // duplicates stay.
  std::erase_if(ids, [&table](int id) { return table.Contains(id); });
  return ids;
}

// The faults of one row.
class PlotCheck {
 public:
  PlotCheck(const PlotDefine& plot, const cfg::PlotTable& table) : plot_(plot), table_(table) {
    CheckAnyPlot();
    // The event fields are checked only on rows that have an event.
    if (plot.IsHaveEvent) CheckEvent();
  }

  // Row 12 with no content and no other fault gives "ID：12,没有内容, " and a line break.
  std::string Line() const { return errors_.empty() ? "" : fmt::format("ID：{},{}\n", plot_.ID, errors_); }

 private:
  // Answers `isFaulty`.
  bool Report(bool isFaulty, std::string_view message) {
    // Messages are appended, so one row can show several faults. The message is built by the
    // caller even when there is no fault, and must therefore be valid to build in both cases.
    if (isFaulty) errors_ += message;
    return isFaulty;
  }

  void CheckAnyPlot() {
    Report(plot_.Index < 0, "索引不能为负数, ");
    Report(plot_.Content.empty(), "没有内容, ");
    const auto effects = MissingFrom(ConfigManager::Tables().PlotEffect, plot_.Effects);
    Report(!effects.empty(), fmt::format("无效的效果ID: {}, ", fmt::join(effects, ", ")));
    const auto conditions = MissingFrom(ConfigManager::Tables().PlotCondition, plot_.Conditions);
    Report(!conditions.empty(), fmt::format("无效的条件ID: {}, ", fmt::join(conditions, ", ")));
  }

  void CheckEvent() {
    using enum cfg::TypeEvent;
    switch (plot_.TypeEvent) {
      case Union:
        return CheckUnion();
      case TreasureDrawCard:
        return CheckListEvent();
      case SelectAB:
        return CheckSelectAB();
      case SelectByAttrSingle:
        return CheckSelectByAttrSingle();
      case Battle:
      case EnterMultiBattle:
      case MultiBattle:
      case LeaveMultiBattle:
        return CheckBattle();
      default:
        // Other kinds of event have no checks of their own.
        return;
    }
  }

  void CheckUnion() {
    // Returns at once, since the next line reads the first entry even if it finds no fault. Only
    // that entry is checked for a union.
    if (Report(plot_.ListEvent.empty(), "ListEvent配置错误,")) return;
    Report(!table_.Contains(plot_.ListEvent[0]), fmt::format("ListEvent ID{}无效,", plot_.ListEvent[0]));
  }

  void CheckListEvent() {
    Report(plot_.ListEvent.empty(), "ListEvent配置错误,");
    const auto targets = MissingFrom(table_, plot_.ListEvent);
    Report(!targets.empty(), fmt::format("ListEvent ID: {},无效。", fmt::join(targets, ",")));
  }

  void CheckSelectAB() {
    CheckListEvent();
    if (Report(plot_.ListSelect.empty(), "ListSelect配置错误,")) return;
    // Each choice needs its own target: three targets with two choices are a fault.
    Report(plot_.ListSelect.size() != plot_.ListEvent.size(), "ListEvent 和 ListSelect 数量不匹配。");
  }

  void CheckSelectByAttrSingle() {
    CheckListEvent();
    // The first two targets are compared only if both exist.
    if (!Report(plot_.ListEvent.size() < 2, "ListEvent 数量小于2,")) {
      Report(plot_.ListEvent[0] == plot_.ListEvent[1], "属性判定接的下一个事件相同,");
    }
    Report(plot_.AttrSingleNeedType == cfg::Role::AttrType::NU, "需要的属性类型配置错误,");
  }

  void CheckBattle() {
    CheckListEvent();
    // A battle needs at least three targets, and more are accepted.
    Report(plot_.ListEvent.size() < 3, "ListEvent 数量小于3,");
    Report(plot_.Hurt.empty(), "战斗事件需要配置hurt字段,");
  }

  // References only, so a check must not outlive its table. CheckPlot uses each one within a
  // single statement.
  const PlotDefine& plot_;
  const cfg::PlotTable& table_;
  std::string errors_;
};

}  // namespace

std::string CheckPlot(int diff, PLOTTYPE plotType) {
  // Big plots are checked against the stories of PlotType1.
  const auto stories = StoriesOf(plotType == PLOTTYPE::PlotType3 ? PLOTTYPE::PlotType1 : plotType);
  // Difficulties count from 1: with four stories, 1 to 4 pass and 4 reads index 3.
  if (diff < 1 || diff > std::ssize(stories)) return "没有找到对应的剧情表";
  const cfg::PlotTable& table = *stories[diff - 1];
  std::string lines;
  for (const PlotDefine& plot : table) lines += PlotCheck(plot, table).Line();
  return lines.empty() ? "没有检测出问题" : lines;
}

}  // namespace Game

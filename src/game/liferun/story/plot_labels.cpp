/*
 * Writes labels into the first content line of a table's rows, in two passes. The first collects,
 * from plots that test one attribute, a label for each plot they lead to. The second puts that
 * label, the battle label and the requirements in front of the text. Each goes to the very front,
 * so the one added last is read first.
 */
#include "game/liferun/story/plot_labels.h"

#include <map>
#include <optional>
#include <string>

#include "config/config_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

using cfg::Plot::PlotDefine;
using enum cfg::TypeEvent;

void Prepend(const PlotDefine* plot, std::string_view label) {
  if (plot && !plot->Content.empty()) plot->Content[0].insert(0, label);
}

void LabelBattle(const PlotDefine& plot) {
  const cfg::TypeEvent event = plot.TypeEvent;
  if (event == Battle || event == EnterMultiBattle || event == MultiBattle || event == LeaveMultiBattle) {
    Prepend(&plot, "【战斗】");
  }
}

// Several tests may share one outcome; a label per test would pile up thresholds the player did
// not face, so a shared outcome is labelled only when every test leading to it says the same.
void CollectBranchLabels(const PlotDefine& plot, std::map<int, std::optional<std::string>>& labels) {
  if (plot.TypeEvent != SelectByAttrSingle || plot.ListEvent.size() != 2) return;
  const std::string name = StaticHelper::GetAttrNameByType(plot.AttrSingleNeedType);
  const auto add = [&labels](int target, std::string label) {
    auto [it, fresh] = labels.try_emplace(target, label);
    // An emptied entry stays in the map and differs from every label, so a third test cannot bring
    // the label back. Tests for 10 and 20 that lead to the same plot leave it without one.
    if (!fresh && it->second != label) it->second.reset();
  };
  add(plot.ListEvent[0], fmt::format("【{}≥{}】", name, plot.AttrSingleNeedValue));
  add(plot.ListEvent[1], fmt::format("【{}＜{}】", name, plot.AttrSingleNeedValue));
}

void LabelRequirements(const PlotDefine& plot) {
  for (const int id : plot.Conditions) {
    const auto* condition = ConfigManager::Tables().PlotCondition.GetOrDefault(id);
    if (!condition || condition->Type != cfg::PlotConditionType::ATTRREQ) continue;
    std::string labels;
    for (const auto& [type, min, max] : condition->AttrReq) {
      const std::string name = StaticHelper::GetAttrNameByType(type);
      // Only one bound is told. A range from 5 to 20 shows ≥5 and says nothing of 20, while a
      // range from 0 to 3 shows ＜3.
      labels += min != 0 ? fmt::format("【{0}隐藏剧情】【{0}≥{1}】", name, min) : fmt::format("【{}＜{}】", name, max);
    }
    Prepend(&plot, labels);
  }
}

}  // namespace

void FormatPlotContentAttr(const cfg::PlotTable& table) {
  std::map<int, std::optional<std::string>> branchLabels;
  for (const PlotDefine& plot : table) {
    if (!plot.Content.empty()) CollectBranchLabels(plot, branchLabels);
  }
  // This needs a pass of its own, since a test further down the table may label an earlier row or
  // cancel its label.
  for (const PlotDefine& plot : table) {
    if (plot.Content.empty()) continue;
    if (const auto it = branchLabels.find(plot.ID); it != branchLabels.end() && it->second) Prepend(&plot, *it->second);
    LabelBattle(plot);
    LabelRequirements(plot);
  }
}

}  // namespace Game

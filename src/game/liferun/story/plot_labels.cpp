#include "game/liferun/story/plot_labels.h"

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

void LabelBranchesOfTest(const PlotDefine& plot, const cfg::PlotTable& table) {
  if (plot.TypeEvent != SelectByAttrSingle || plot.ListEvent.size() != 2) return;
  const std::string name = StaticHelper::GetAttrNameByType(plot.AttrSingleNeedType);
  Prepend(table.GetOrDefault(plot.ListEvent[0]), fmt::format("【{}≥{}】", name, plot.AttrSingleNeedValue));
  Prepend(table.GetOrDefault(plot.ListEvent[1]), fmt::format("【{}＜{}】", name, plot.AttrSingleNeedValue));
}

void LabelRequirements(const PlotDefine& plot) {
  for (const int id : plot.Conditions) {
    const auto* condition = ConfigManager::Tables().PlotCondition.GetOrDefault(id);
    if (!condition || condition->Type != cfg::PlotConditionType::ATTRREQ) continue;
    std::string labels;
    for (const auto& [type, min, max] : condition->AttrReq) {
      const std::string name = StaticHelper::GetAttrNameByType(type);
      labels += min != 0 ? fmt::format("【{0}隐藏剧情】【{0}≥{1}】", name, min) : fmt::format("【{}＜{}】", name, max);
    }
    Prepend(&plot, labels);
  }
}

}  // namespace

void FormatPlotContentAttr(const cfg::PlotTable& table) {
  for (const PlotDefine& plot : table) {
    if (plot.Content.empty()) continue;
    LabelBattle(plot);
    LabelBranchesOfTest(plot, table);
    LabelRequirements(plot);
  }
}

}  // namespace Game

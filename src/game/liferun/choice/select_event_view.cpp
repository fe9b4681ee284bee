/*
 * Shows one choice of the story and passes the answer on. OnShow settles on a row, fills the icon,
 * text and option cells from it, and binds each button to Choose, which closes the view and hands
 * the picked plot id to PlotManager.
 */
#include "game/liferun/choice/select_event_view.h"

#include "game/liferun/story/plot_manager.h"
#include "game/state/static_helper.h"

namespace Game {

void SelectEventView::OnShow() {
  isAnswered_ = false;
  const SelectEventViewParam& param = Param();
  const PlotDefine& plot = param.plotDefine ? *param.plotDefine : PlotManager::Instance().Plot().Get(param.idPlotCurr);
  const bool isDrawn = !param.ListEvent.empty();
  // Ids and texts switch source together, so position i means the same option in both.
  const std::vector<int>& ids = isDrawn ? param.ListEvent : plot.ListEvent;
  const std::vector<std::string>& texts = isDrawn ? param.ListEventContent : plot.ListSelect;

  StaticHelper::SetIconSprite(ui->icon, StaticHelper::CombineCharacterPath("Shijian_1_1"));
  ui->textContent->SetText(plot.Content.empty() ? "" : plot.Content.front());
  const auto positions = std::views::iota(size_t{0}, std::min(ids.size(), kMostOptions));
  ui->listItemSelectEvent->Fill<ItemSelectEvent>(positions, [&](ItemSelectEvent& option, size_t i) {
    // An option without a text keeps its button and can still be picked.
    option.textSelect->SetText(i < texts.size() ? texts[i] : "");
    OnClick(option.button, [this, id = ids[i]] { Choose(id); });
  });
}

void SelectEventView::Choose(int idPlot) {
  // A second tap finds the flag already set, so the story moves on once per showing.
  if (std::exchange(isAnswered_, true)) return;
  Close();
  PlotManager::Instance().CallBackSelectEvent(idPlot);
}

}  // namespace Game

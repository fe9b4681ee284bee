/*
 * Draws one big plot of the list and handles its click.
 */
#include "game/liferun/start/select_big_plot_view.h"

#include "game/liferun/start/run_start.h"

namespace Game {

void BigPlotItem::UpdateViews(const BigPlotItemData& data) {
  TextSelect->SetText(data.Name);
  Lock->SetActive(!data.IsUnLock);
  // The handler copies the data, since the reference may be gone by the time of the click.
  ItemSelect->onClick.Set([data] {
    if (!data.IsUnLock) return ShowToast(data.TipDesc);
    CloseView<SelectBigPlotView>();
    OpenView<SelectDiffView>(SelectDiffViewParam{.PlotType = data.Plottype, .BigPlotId = data.BigPlotID});
  });
}

}  // namespace Game

/*
 * Connects the developer panel's widgets to Cheats and shows what comes back. OnShow folds the
 * panel, refills the plot and store lists and selects the first store. Choosing a store rebuilds
 * attributes_ and the attribute dropdown together, and ShowAttribute then prints the chosen entry.
 * Dropdown positions index lists that Cheats builds again on each call, so the order of those
 * lists must not change between calls.
 */
#include "debug/panel/gm_view.h"

#include "debug/panel/cheats.h"
#include "engine/platform/clipboard.h"
#include "game/liferun/start/run_start.h"
#include "game/liferun/story/plot_check.h"

namespace Game {
namespace {

constexpr double kErrorSeconds = 3;

template <class Entry>
std::vector<std::string> NamesOf(const std::vector<Entry>& entries) {
  std::vector<std::string> names;
  for (const Entry& entry : entries) names.push_back(entry.name);
  return names;
}

}  // namespace

void GMView::OnCreate() {
  OnClick(ui->buttonOpen, [this] { ShowMenu(!ui->objBG->IsActiveSelf()); });
  OnClick(ui->buttonClose, [this] { ShowMenu(false); });
  OnClick(ui->OldGMBtn, [this] { TogglePanel(ui->transPanel); });
  OnClick(ui->GMBtn, [this] { TogglePanel(ui->NewPanel); });
  OnClick(ui->ClearUIDBtn, [] { ShowToast("已无该功能"); });

  // Rows count from 1 and the widget lists from 0; at() throws if fewer than kRowCount buttons are
  // bound.
  for (int row = 1; row <= Cheats::kRowCount; ++row) OnClick(ui->buttons.at(row - 1), [this, row] { RunRow(row); });
  OnClick(ui->buttonStrongKey, [] { Cheats::RaiseEightAttributes(); });
  OnClick(ui->btnPlotCheck, &GMView::CheckPlotTable);
  OnClick(ui->btnCopy, [this] { Clipboard::SetText(ui->txtAttrInfo->GetText()); });
  ui->dropAttrDown->onValueChanged.Add(WhileAlive(&GMView::SelectStore));
  ui->dropdown->onValueChanged.Add(WhileAlive(&GMView::ShowAttribute));

  OnClick(ui->PassMysteryBtn, [] { Cheats::PassMysteryFloor(); });
  OnClick(ui->BigPlotBtn, [this] {
    ShowMenu(false);
    OpenView<SelectBigPlotView>();
  });
}

void GMView::OnShow() {
  ShowMenu(false);
  ui->plotDropdown->SetOptions(NamesOf(Cheats::PlotTables()));
  ui->dropAttrDown->SetOptions(NamesOf(Cheats::AttributeStores()));
  SelectStore(0);
}

void GMView::ShowMenu(bool isShown) {
  ui->objBG->SetActive(isShown);
  ui->transPanel->SetActive(false);
  ui->NewPanel->SetActive(false);
}

void GMView::TogglePanel(Handle<SceneObject> panel) {
  // Read before ShowMenu, which hides both panels; read afterwards, it would be false and a second
  // press could not close the panel.
  const bool wasShown = panel->IsActiveSelf();
  ShowMenu(true);
  panel->SetActive(!wasShown);
}

void GMView::RunRow(int row) {
  ShowCurError(Cheats::RunRow(row, ui->inputs.at(row - 1)->GetText(), ui->input7_1->GetText()));
}

void GMView::ShowCurError(std::string_view text) {
  ui->txtError->SetText(std::string(text));
  // Without this, the timer of an earlier message would wipe the new one too soon.
  errorTimer_.Cancel();
  errorTimer_ = ui->StartTimer(kErrorSeconds, WhileAlive([this] { ui->txtError->SetText(""); }));
}

void GMView::SelectStore(int index) {
  const AllAttrsCtrl& store = *Cheats::AttributeStores().at(index).store;
  std::vector<std::string> names;
  // Names and controllers are added in step, so a position in the dropdown is also an index into
  // attributes_.
  attributes_.clear();
  for (const AttrType type : store.ToSaveData().AllRoleAttrsKey) {
    attributes_.push_back(store.GetAttrCtrl(type));
    names.push_back(store.GetAttrName(type));
  }
  ui->dropdown->SetOptions(std::move(names));
  ShowAttribute(0);
}

void GMView::ShowAttribute(int index) {
  // SelectStore asks for entry 0 even when the store is empty; the bound keeps that from reading
  // past the end.
  if (index < std::ssize(attributes_)) ui->txtAttrInfo->SetText(attributes_[index]->Info());
}

void GMView::CheckPlotTable() {
  const Cheats::PlotTable table = Cheats::PlotTables().at(ui->plotDropdown->Value());
  ui->txtAttrInfo->SetText(CheckPlot(table.difficulty, table.mode));
}

}  // namespace Game

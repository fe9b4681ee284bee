/*
 * Lists the difficulties of the main story or of one big plot and begins a life at the one
 * clicked. Table rows of both kinds become ItemDiffData, which each cell copies and later tests
 * for its locks, its looks and its clicks. A click writes the choice into PlotManager or the
 * current life before the character screen opens.
 */
#include "game/liferun/start/select_diff_view.h"

#include "config/config_manager.h"
#include "game/hub/hub_screens.h"
#include "game/items/souls/general_soul_model.h"
#include "game/liferun/story/plot_manager.h"
#include "game/mall/repetition/quick_repetition.h"
#include "game/state/bag/item_helper.h"
#include "game/state/life/user_data_manager.h"

namespace Game {
namespace {

std::vector<ItemDiffData> DifficultiesOf(const SelectDiffViewParam& param) {
  std::vector<ItemDiffData> entries;
  // Generic because the two tables have different row types with the same field names. The values
  // are given by position, so their order must follow the fields of ItemDiffData.
  const auto add = [&](const auto& row, bool isLock) {
    entries.push_back({isLock, row.Desc, row.LockDesc, row.NeedPassPlotID, row.PassPlotID, row.DiffSet, param.PlotType,
                       param.BigPlotId});
  };
  const cfg::Tables& tables = ConfigManager::Tables();
  if (param.PlotType == PLOTTYPE::PlotType1) {
    for (const cfg::LockCfg& row : tables.Lock) add(row, row.IsLock);
  } else if (param.PlotType == PLOTTYPE::PlotType3) {
    // These rows are never locked outright, only by the plot that they need seen.
    for (const auto& row : tables.PlotBigLock.Get(param.BigPlotId).PlotBigDiffLockData) add(row, false);
  }
  return entries;
}

// A big plot's difficulties count from 1, and borrow the pictures of the main story's.
std::string EmblemOf(const ItemDiffData& data) {
  // Difficulty 1 of a big plot looks up DiffSet 0, and difficulty 3 looks up DiffSet 2.
  const int difficulty = data.PlotType == PLOTTYPE::PlotType3 ? data.Diff - 1 : data.Diff;
  const cfg::LockCfg* row = ConfigManager::Tables().Lock.FindBy(&cfg::LockCfg::DiffSet, difficulty);
  return row ? row->Icon : "";
}

}  // namespace

void ItemDiffComponent::OnCreated() {
  ItemSelect->onClick.Set({this, &ItemDiffComponent::OnBtnClick});
  QuickBtn->onClick.Set({this, &ItemDiffComponent::OnClickQuickBtn});
}

void ItemDiffComponent::ShowUI(const ItemDiffData& data) {
  // Must come first: IsLocked and IsCanUseQuick read the copy, as do the click handlers later.
  data_ = data;
  TextSelect->SetText(data.Name);
  LoadSpriteHelper::LoadSpriteByRes(Emblem, "CommonAtlas", EmblemOf(data));
  Emblem->SetGrey(IsLocked());
  Lock->SetActive(IsLocked());
  LockText->SetText(data.LockDesc);
  Cost->SetActive(!IsLocked());
  PowerText->SetText("{}", ConfigManager::Constants().ConsumePowerNum);
  QuickBtn->GetComponent<Image>()->SetColor(IsCanUseQuick() ? Color::White() : Color{0.5F, 0.5F, 0.5F, 1});
  // The button looks able only if the difficulty is both open and passed. This is a matter of
  // looks, and OnClickQuickBtn tests both conditions again.
  QuickBtn->SetLooksAble(IsCanUseQuick() && !IsLocked());
  RedPointRoot->SetActive(IsCanUseQuick());
}

bool ItemDiffComponent::IsLocked() const {
  // A NeedPassPlotID of 0 asks for nothing, while IsLock holds whatever has been seen.
  return data_.IsLock || (data_.NeedPassPlotID > 0 && !UserDataManager::Instance().HasSeenPlot(data_.NeedPassPlotID));
}

bool ItemDiffComponent::IsCanUseQuick() const {
  return UserDataManager::Instance().HasSeenPlot(data_.PassPlotID);
}

// The stamina is only tested here: the life takes it, and counts itself, once it really begins (ChargeNewLife).
void ItemDiffComponent::OnBtnClick() const {
  if (IsLocked()) return ShowToast(data_.LockDesc);
  // Having exactly the cost is enough.
  if (ItemHelper::GetCountByFlag(ItemFlag::Power) < ConfigManager::Constants().ConsumePowerNum) {
    return ShowToast("体力不足");
  }

  PlotManager& story = PlotManager::Instance();
  // The mode is set for big plots and the main story alike, because StaminaCostOfLife and
  // ChargeNewLife choose by it.
  story.PlotType = data_.PlotType;
  if (data_.PlotType == PLOTTYPE::PlotType3) {
    story.SelectBigPlotDiff = data_.Diff;
    story.SelectBigPlotID = data_.BigPlotID;
  } else {
    // The main story keeps its difficulty in the life, a big plot in PlotManager, so gameDifficult
    // is left as it was for a big plot.
    CurrentLife().gameDifficult = static_cast<GameDifficult>(data_.Diff);
  }
  CloseView<VitalSpiritView>();
  OpenView<CharacterSelectView>();
  CloseView<SelectDiffView>();
}

void ItemDiffComponent::OnClickQuickBtn() const {
  if (IsLocked()) return ShowToast(data_.LockDesc);
  if (!IsCanUseQuick()) return ShowToast("通过该难度才能使用该功能");
  OpenView<QuickRepetitionView>(QuickRepetitionViewParam{.Data = data_});
}

void SelectDiffView::OnCreate() {
  OnClick(ui->RuleBtn, [this] { ui->RuleObj->SetActive(true); });
  OnClick(ui->RuleCloseBtn, [this] { ui->RuleObj->SetActive(false); });
  OnClick(ui->CloseBtn1, [this] {
    OpenView<SelectBigPlotView>();
    Close();
  });
}

void SelectDiffView::OnShow() {
  ui->itemParent->Fill<ItemDiffComponent>(DifficultiesOf(Param()), &ItemDiffComponent::ShowUI);
  // Only a big plot's difficulties have a list of big plots to go back to.
  ui->CloseBtn1->GetObject().SetActive(Param().PlotType == PLOTTYPE::PlotType3);
  ui->RuleObj->SetActive(false);
  // Clears the soul attributes before a life is chosen, as AbandonNewLife does when one is given
  // up.
  GetModel<GeneralSoulModel>().AttrsCtrl.Reset();
}

}  // namespace Game

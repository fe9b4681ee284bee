/*
 * Registers the component types by name list and then each common view, along with a way to open
 * it on sample content. Some views get a ready parameter, some get none, and others get a function
 * that builds its content when it is called. The functions matter where content comes from the
 * item table or a sprite, since registering then reads neither.
 */
#include "ui/common_views.h"

#include "config/config_manager.h"
#include "ui/components/auto_text_vertical_size.h"
#include "ui/components/button_effect.h"
#include "ui/components/button_helper.h"
#include "ui/components/close_view_button.h"
#include "ui/components/item_row.h"
#include "ui/components/progress_bar.h"
#include "ui/components/radar_chart.h"
#include "ui/components/rect_size_fitter.h"
#include "ui/components/safe_area_adapter.h"
#include "ui/components/star_row.h"
#include "ui/components/tab_bar.h"
#include "ui/components/text_spacing_one_line.h"
#include "ui/components/time_count_down_component.h"
#include "ui/components/typewriter.h"
#include "ui/components/ui_order.h"
#include "ui/core/view_registry.h"
#include "ui/dialogs/age_fitter_view.h"
#include "ui/dialogs/block_view.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/saving_view.h"
#include "ui/dialogs/ui_wait_view.h"

namespace Tavix {
namespace {

// Shared by the alert, the message and both select dialogs.
constexpr char kSampleQuestion[] = "前路凶险，一去难返。道友可要就此下山？";

// Items from all over the table.
GainsDialogViewParam SampleGains() {
  constexpr size_t kSampleItems = 6;
  GainsDialogViewParam param{.IsAddItems = false};
  const auto& items = ConfigManager::Tables().Item.DataList;
  // Multiplying before dividing spreads the picks over the table: 60 items give the indices 0, 10,
  // 20, 30, 40 and 50, with counts 1, 2, 4, 8, 16 and 32. With fewer than six items some indices
  // repeat and the later count replaces the earlier one. The table needs at least one item.
  for (size_t i = 0; i < kSampleItems; ++i) param.items[items.at(i * items.size() / kSampleItems).ID] = 1 << i;
  return param;
}

}  // namespace

void RegisterCommonViews() {
  ComponentRegistry::Register<AutoTextVerticalSize, ButtonEffect, ButtonHelper, ButtonLongPress, ButtonLongPressUpSound,
                              CellGroup, CloseViewButton, ItemCell, ItemGainsScrollView, ItemRow, ProgressBar,
                              RadarChart, RectSizeFitter, SafeAreaAdapter, StarRow, Tab, TabBar, TextSpacingOneLine,
                              TimeCountDownComponent, Typewriter, UIOrder>();

  RegisterView<UIAlertView>(UIAlertViewParam{.title = "提示", .content = kSampleQuestion, .showCloseButton = true});
  RegisterView<UIMessageView>(UIMessageViewParam{.title = "说明", .content = kSampleQuestion});
  RegisterView<UIWaitView>();
  RegisterView<BlockView>();
  RegisterView<SavingView>();
  RegisterView<AgeFitterView>();
  RegisterView<GainsDialogView>([] { ShowGains(SampleGains()); });
  RegisterView<CommonItemTipView>([] { ShowItemTip(ConfigManager::Tables().Item.DataList.back().ID); });
  RegisterView<TipsSelectView>(TipsSelectViewParam{.content = kSampleQuestion});
  // A function rather than a parameter, so that the sprite is asked for only when the view is
  // opened this way.
  RegisterView<CommonSelectView>([] {
    OpenView<CommonSelectView>(CommonSelectViewParam{.Content = kSampleQuestion,
                                                     .BtnImage = Sprite::FromAddress("CommonAtlas/Guanggao_Icon_1_1")});
  });
}

}  // namespace Tavix

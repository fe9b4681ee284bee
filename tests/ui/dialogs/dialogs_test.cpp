/*
 * Opens each common dialog with its parameters, acts on it as a player would, and checks the
 * callbacks, the texts and when it goes away. Stepping time after a tap lets the closing finish
 * before a handle is expected to be empty. Several tests keep a closed dialog cached and open it
 * again, to show that nothing of the previous parameters survives.
 */
#include "ui/dialogs/block_view.h"
#include "ui/dialogs/ui_wait_view.h"
#include "ui/ui_test.h"

namespace Tavix {
namespace {

using DialogsTest = UiTest;

TEST_F(DialogsTest, AnAlertClosesAndThenActsOnce) {
  int confirmed = 0;
  // The blank title is left out of the visible texts, and the buttons fall back to their default
  // captions.
  const auto alert = Open<UIAlertView>(
      UIAlertViewParam{.title = " ", .content = "去否？", .btnConfirmCallback = [&] { ++confirmed; }});
  EXPECT_THAT(player.Texts(), testing::ElementsAre("去否？", "取消", "确定"));
  EXPECT_FALSE(player.Tap(alert->ui->btnClose));
  player.TapAt({5, 5});

  EXPECT_TRUE(player.TapText("确定"));
  // Fires the click again while the dialog is closing; the count of 1 shows that the second click
  // is ignored.
  alert->ui->btnConfirm->onClick.Invoke();
  StepSeconds(0.3);
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(alert);
}

TEST_F(DialogsTest, AlertsStackAndCloseTogether) {
  Open<UIAlertView>(UIAlertViewParam{});
  const auto upper = Open<UIAlertView>(UIAlertViewParam{});
  EXPECT_EQ(GetTopView(), upper);
  // Alerts may be open side by side, so there is no single instance to return.
  EXPECT_FALSE(GetSingletonView<UIAlertView>());
  CloseAlert();
  StepSeconds(0.3);
  EXPECT_FALSE(GetTopView());
  EXPECT_TRUE(CloseView<UIAlertView>());

  EXPECT_THAT([&] { Open<UIAlertView>(); }, testing::ThrowsMessage<NullReferenceError>("UIAlertViewParam not found"));
}

TEST_F(DialogsTest, AMessageIsAsHighAsItsTextUntilItScrollsAndAReusedOneStartsAtItsTop) {
  const UIMessageViewParam brief{.content = "一行\n二行\n三行"};
  // A hundred line breaks push the text beyond the 900 that the template allows, which forces
  // scrolling.
  const UIMessageViewParam param{.content = std::string(100, '\n') + "完"};
  const auto message = Open<UIMessageView>(brief);
  // Without caching, the close would destroy the view, and the reopen helper could not get the
  // same one back.
  message->ui->cacheWhenClosed = true;
  const auto height = [&] { return message->ui->scrollRect->Transform().Size().y; };
  const auto reopen = [&](const UIMessageViewParam& next) {
    EXPECT_TRUE(player.Tap(message->ui->btnClose));
    StepSeconds(0.3);
    EXPECT_EQ(Open<UIMessageView>(next), message);
  };
  const float briefHeight = height();
  EXPECT_GT(briefHeight, 100);
  EXPECT_LT(briefHeight, 300);

  reopen(param);
  EXPECT_NEAR(height(), 900, 0.5) << "as tall as the template allows";
  player.Drag(message->ui->scrollRect, {0, 400});
  // Must hold before the reopen, or the offset of 0 checked afterwards would prove nothing.
  ASSERT_GT(message->ui->scrollRect->Offset(Axis::Vertical), 0);
  reopen(param);
  EXPECT_EQ(message->ui->scrollRect->Offset(Axis::Vertical), 0);
  reopen(brief);
  EXPECT_NEAR(height(), briefHeight, 0.5);
}

TEST_F(DialogsTest, TheWaitEndsInRealTimeCountedFromItsLatestOpen) {
  Time::SetScale(0);
  const auto wait = Open<UIWaitView>(UIWaitViewParam{.duration = 1});
  wait->ui->useCloseAnimation = true;
  Step(5);
  EXPECT_EQ(wait->ui->target->Transform().Rotation(), -30);
  // Replaces the first duration of 1 second. The view still takes input after 6.9 seconds and is
  // gone by 7.5, which leaves time for its close animation.
  ShowWait(7);
  StepSeconds(6.9);
  EXPECT_TRUE(wait->ui->canvasGroup->IsInteractable());
  StepSeconds(0.6);
  EXPECT_FALSE(wait);
}

TEST_F(DialogsTest, TheBlockerGivesUpOnlyInGameTimeAndWhenAllowed) {
  const auto blocker = Open<BlockView>();
  Open<BlockView>();
  Time::SetScale(0);
  StepSeconds(8);
  Time::SetScale(1);
  BlockView::SetCanAutoHide(false);
  StepSeconds(8);
  BlockView::SetCanAutoHide(true);
  // Neither the 8 seconds with game time frozen nor the 8 with hiding forbidden bring the end
  // nearer. In this last stretch the blocker outlives 6.8 seconds but not 7.2.
  StepSeconds(6.8);
  EXPECT_TRUE(blocker);
  StepSeconds(0.4);
  EXPECT_FALSE(blocker);
}

TEST_F(DialogsTest, OneTipsButtonActsAndClosesThemAll) {
  std::string answers;
  Open<TipsSelectView>(TipsSelectViewParam{.sureCallBack = [&] { answers += "lower"; }});
  // Its own caption tells this button from the one in the dialog below. One tap runs just the
  // upper callback and closes both dialogs.
  Open<TipsSelectView>(TipsSelectViewParam{.sureCallBack = [&] { answers += "upper"; }, .sureText = "绑定"});
  EXPECT_TRUE(player.TapText("绑定"));
  EXPECT_EQ(answers, "upper");
  EXPECT_FALSE(GetTopView());
}

TEST_F(DialogsTest, AReusedSelectDialogForgetsItsLastCaller) {
  bool wasOpenInAction = false;
  // The callback looks the dialog up while it runs and finds it open, so the action comes before
  // the close.
  const auto select = Open<CommonSelectView>(
      CommonSelectViewParam{.ActionCancel = [&] { wasOpenInAction = IsViewOpen<CommonSelectView>(); },
                            .CancelText = "罢了",
                            .BtnImage = Sprite::FromAddress("Theme/Coin")});
  select->ui->cacheWhenClosed = true;
  EXPECT_TRUE(select->ui->SureImage->IsActiveSelf());
  EXPECT_TRUE(player.TapText("罢了"));
  EXPECT_TRUE(wasOpenInAction);

  // The blank caption returns to the default, and the missing image hides the one left by the
  // first caller.
  EXPECT_EQ(Open<CommonSelectView>(CommonSelectViewParam{.CancelText = " "}), select);
  EXPECT_TRUE(player.Shows("取消"));
  EXPECT_FALSE(select->ui->SureImage->IsActiveSelf());
}

}  // namespace
}  // namespace Tavix

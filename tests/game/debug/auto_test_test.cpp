/*
 * Runs the bot on small hand-written state tables and counts effects on the life, to check how it
 * loops, waits and switches between screens.
 */
#include "debug/bot/auto_test.h"

#include "game/state/life/user_data_manager.h"
#include "support/game_test.h"
#include "ui/dialogs/dialogs.h"

namespace Game {
namespace {

class AutoTestTest : public GameTest {
 protected:
  void UseStates(std::string_view states) {
    // The text passes through fmt, so its own braces are doubled; the caller's states go in
    // unchanged.
    UseTables(fmt::format(R"(
replace: [Expression, GameRunState]
Expression:
  - {{ID: 1, TypeName: ToStrongExpression}}
  - {{ID: 2, TypeName: RandomDoNextExpression, IntPara: -1}}
  - {{ID: 3, TypeName: DelayExpression, IntPara: 1500}}
  - {{ID: 4, TypeName: ClickUIItemExpression, StrPara: btnConfirm}}
GameRunState:
  - defaults: {{TypeName: NormalGameRunState}}
    rows: {})",
                          states));
  }

  static int Boosts() { return CurrentLife().AllAttrsCtrl.GetValue(AttrType::XW) / 6000; }
};

TEST_F(AutoTestTest, ALoopThatNeverWaitsRunsOnceAFrame) {
  UseStates("[{ID: 1, BindUIName: VitalSpiritView, IsLoop: true, ExpressionIDs: [1, 2, 1]}]");
  AutoTest bot;
  bot.Run();
  WaitUntil([] { return Boosts() > 0; });
  Step(3);
  // The first pass gave 1 and three frames gave 3 more. Were the second boost in the list not
  // skipped, each pass would count 2.
  EXPECT_EQ(Boosts(), 4);
}

TEST_F(AutoTestTest, AMoreUrgentScreenInterruptsAWaitAndThenHandsBack) {
  UseStates(R"([{ID: 1, BindUIName: VitalSpiritView, ExpressionIDs: [3, 1]},
                {ID: 2, BindUIName: UIAlertView, Priority: 1, ExpressionIDs: [3, 4]}])");
  AutoTest bot;
  bot.Run();
  StepSeconds(1.5);
  ShowAlert({.content = "等"});
  StepSeconds(3);
  EXPECT_FALSE(IsViewOpen<UIAlertView>());
  // The alert broke off the first wait, which must not run out behind it.
  EXPECT_EQ(Boosts(), 0);
  StepSeconds(5);
  EXPECT_EQ(Boosts(), 1);
}

}  // namespace
}  // namespace Game

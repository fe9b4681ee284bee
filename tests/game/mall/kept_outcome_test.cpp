// What the player is shown of an outcome that gives or takes waits for the disk: on one that answers nothing, however
// long the game waits, the screen says so and shows nothing of the outcome; a kill then undoes it whole, and once the
// disk answers, it is shown.
#include "game/liferun/start/assign_attr_view.h"
#include "game/liferun/start/new_life.h"
#include "game/mall/lucky/lucky_result_view.h"
#include "game/mall/lucky/lucky_system.h"
#include "game/mall/lucky/lucky_view.h"
#include "mall_test.h"
#include "storage/storage_manager.h"

namespace Game {
namespace {

class KeptOutcomeTest;

struct Outcome {
  std::string name;
  void (*begin)(KeptOutcomeTest&);  // on an account that has just started
  bool (*isShown)(const KeptOutcomeTest&);
  bool (*isUndone)();  // after a kill and a start
};

class KeptOutcomeTest : public MallTest, public testing::WithParamInterface<Outcome> {
 public:
  using MallTest::Click;
  using MallTest::ClickText;
  using MallTest::Count;
  using MallTest::kLingYu;
  using MallTest::Open;
  using MallTest::Shows;
};

const Outcome kOutcomes[] = {
    {.name = "free_draw",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Open<LuckyView>();
           test.Click("LuckyView/oneBtn");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsViewOpen<LuckyResultView>(); },
     .isUndone = [] { return GetSystem<LuckySystem>().IsHaveFreeTime(kLuckyPoolId); }},
    {.name = "purchase",
     .begin =
         [](KeptOutcomeTest& test) {
           test.Open<RechargeView>();
           test.ClickText("6元");
           test.Click("PaymentSheetView/confirmButton");
         },
     .isShown = [](const KeptOutcomeTest&) { return IsViewOpen<GainsDialogView>(); },
     .isUndone = [] { return KeptOutcomeTest::Count(KeptOutcomeTest::kLingYu) == 0; }},
    {.name = "soul_offer",
     .begin = [](KeptOutcomeTest& test) { test.Open<AssignAttrView>(); },
     // Looked for in its own screen, which 正在保存… covers while the disk does not answer.
     .isShown =
         [](const KeptOutcomeTest&) {
           const Handle<AssignAttrView> view = GetSingletonView<AssignAttrView>();
           return view && view->IsOpen() && view->ui->SoulContent->Count() > 0;
         },
     .isUndone = [] { return KeptSoulOffer().empty(); }},
    {.name = "claim",
     .begin = [](KeptOutcomeTest&) { ShowGains({.items = {{KeptOutcomeTest::kLingYu, 7}}}); },
     .isShown = [](const KeptOutcomeTest& test) { return test.Shows("x7"); },
     .isUndone = [] { return KeptOutcomeTest::Count(KeptOutcomeTest::kLingYu) == 0; }},
};

TEST_P(KeptOutcomeTest, WaitsForADiskThatDoesNotAnswer) {
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "the disk answers" : "a kill");
    StartNewAccount();
    SetCount(kLingYu, 0);
    StepSeconds(1);
    StopDisk();
    GetParam().begin(*this);
    // Longer than a flush waits for the disk, and than a quit may take.
    StepSeconds(12);
    EXPECT_TRUE(Shows("正在保存…"));
    EXPECT_FALSE(GetParam().isShown(*this));
    if (answers) {
      AnswerDisk();
      EXPECT_TRUE(WaitUntil([this] { return GetParam().isShown(*this); }));
      EXPECT_TRUE(WaitUntil([this] { return !Shows("正在保存…"); }));
    } else {
      Kill();
      AnswerDisk();
      Boot();
      EXPECT_TRUE(GetParam().isUndone());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, KeptOutcomeTest, testing::ValuesIn(kOutcomes),
                         [](const auto& outcome) { return outcome.param.name; });

}  // namespace
}  // namespace Game

#include "game/hub/vital_spirit/vital_spirit_model.h"
#include "game/liferun/life_cycle.h"
#include "game/progression/achievements/achievement_main_view.h"
#include "game/progression/guide/guide_conditions.h"
#include "game/progression/guide/guide_system.h"
#include "game/progression/guide/ui_guide_view.h"
#include "game/state/life/user_data_manager.h"
#include "storage/storage_manager.h"
#include "support/game_test.h"
#include "ui/core/ui_manager.h"

namespace Game {
namespace {

class GuideTest : public GameTest {
 protected:
  GuideTest() {
    options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = true; });
  }

  static bool IsShown(std::string_view widget) { return !!FindGuideTarget(fmt::format("UIGuideView/{}", widget)); }

  // Whether the guide's tip lies over a part of the screen below it.
  static bool TipHides(std::string_view path) {
    const auto bounds = [](const SceneObject& object) {
      return object.Transform().LocalToWorld().Bounds(object.Transform().LocalRect());
    };
    const Handle<SceneObject> tip = FindGuideTarget("UIGuideView/goTips");
    const Handle<SceneObject> below = FindGuideTarget(path);
    return tip && below && !bounds(*tip).Intersect(bounds(*below)).IsEmpty();
  }

  // The name of a button or a text of the screens below that the guide's skip button lies over, or nothing.
  static std::string SkipCovers() {
    const auto bounds = [](const SceneObject& object) {
      return object.Transform().LocalToWorld().Bounds(object.Transform().LocalRect());
    };
    const Handle<SceneObject> skip = FindGuideTarget("UIGuideView/btnSkip");
    if (!skip) return "";
    for (const Handle<SceneObject>& view : UIManager::Instance()->SafeAreaRT()->Children()) {
      if (view->Name() == "UIGuideView") continue;
      std::vector<Handle<SceneObject>> below;
      for (const auto& button : view->GetComponentsInChildren<Button>()) below.emplace_back(&button->GetObject());
      for (const auto& text : view->GetComponentsInChildren<Text>()) below.emplace_back(&text->GetObject());
      for (const Handle<SceneObject>& object : below) {
        // A mask or a panel that takes taps lies under everything, the skip button too.
        const Rect shared = bounds(*skip).Intersect(bounds(*object));
        if (!shared.IsEmpty() && shared != bounds(*skip)) return object->Name();
      }
    }
    return "";
  }
};

TEST_F(GuideTest, LeadsThroughTheFirstLifeElixirAndPoint) {
  // All that the guide leaves to the player.
  constexpr const char* kOwnChoices[] = {
      "buttonCharacter1", "selectFirstImmortalButton", "gonextButtonn", "buttonOnce", "sureButton", "buttonConfirm"};
  std::set<std::string> unread;
  for (const auto& group : ConfigManager::Tables().TbGuide) {
    for (const auto& step : group.StepList) unread.insert(step.Dialog);
  }
  unread.erase("");

  for (int turn = 0; turn < 200 && GuideSystem::ExistingInstance(); ++turn) {
    StepSeconds(0.5);
    for (const std::string& text : Texts()) unread.erase(text);
    // What the step is about stays in sight.
    EXPECT_FALSE(TipHides("SelectDiffView/itemParent")) << "the difficulties";
    EXPECT_FALSE(TipHides("VitalSpiritView/ElixirList")) << "the elixirs";
    EXPECT_EQ(SkipCovers(), "");
    if (Tap("UIGuideView/btn") || Tap("btnDialog")) continue;
    if (IsViewReady("MainView")) {
      // The years between are not the guide's.
      CurrentLife().SetLifeCurr(60);
      StaticHelper::DeadAction(true);
    }
    for (const char* button : kOwnChoices) {
      if (Tap(button)) break;
    }
  }
  EXPECT_FALSE(GuideSystem::ExistingInstance());
  EXPECT_THAT(unread, testing::IsEmpty());
  EXPECT_EQ(GetModel<VitalSpiritModel>().ZH, 1);
}

class ScriptedGuideTest : public GuideTest {
 protected:
  ScriptedGuideTest() {
    UseTables(R"(
      replace: [TbGuide]
      TbGuide:
        - {Id: 1, Condition: NoSuchCondition, StepList: [{Dialog: 不会出现}]}
        - Id: 2
          Condition: FirstVisit
          StepList:
            - {Dialog: 一二三四五六七八九十}
            - {Type: 2, FocusView: VitalSpiritView, ClickTarget: VitalSpiritView/AchieveBtn, Dialog: 点这里}
            - {Type: 1, FocusView: AchievementMainView, ClickTarget: AchievementMainView/NoSuchButton}
    )");
  }

  void ReadTheDialog() {
    Click("btnDialog");
    Click("btnDialog");
  }
};

TEST_F(ScriptedGuideTest, TypesThenPassesTheTapInItsHoleToTheRealButton) {
  ASSERT_TRUE(WaitUntil([] { return IsShown("goDialog"); }));
  // Showing it again must not double its listeners.
  Open<UIGuideView>(UIGuideViewParam{.groupId = 2});
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("一二三四"));
  EXPECT_FALSE(Shows("九十"));
  Click("btnDialog");
  EXPECT_TRUE(Shows("九十") && IsShown("goNext"));
  Click("btnDialog");
  EXPECT_TRUE(Shows("点这里"));

  EXPECT_FALSE(Tap("SamsaraBtn"));
  Click("UIGuideView/btn");
  EXPECT_TRUE(WaitUntil(&IsTopView<AchievementMainView>));

  RestartAsIfKilled();
  StepSeconds(1);
  EXPECT_FALSE(IsViewOpen<UIGuideView>());
}

TEST_F(ScriptedGuideTest, WaitsBehindAPopupAndGivesUpOnAMissingTarget) {
  ReadTheDialog();
  Await(ShowGains({.items = {{10008, 1}}}));
  StepSeconds(15);
  Click("GainsDialogView/sureButton");
  Click("UIGuideView/btn");
  Click("AchievementMainView/tabContent");
  EXPECT_TRUE(WaitUntil([] { return !GuideSystem::Instance()->IsGuideShowing; }, 15));
}

TEST_F(ScriptedGuideTest, CanBeSkipped) {
  Click("btnSkip");
  Click("AchieveBtn");
  EXPECT_FALSE(GuideSystem::Instance()->IsGuideShowing);
}

// A group is done once its first step has been drawn, or once it has ended without one; a kill before then loses
// nothing of it, and it is shown again.
TEST_F(GuideTest, IsDoneOnceItsFirstStepIsDrawnOrItEndsWithoutOne) {
  // A tap on a screen that never opens: the guide waits for it, and gives up after ten seconds.
  constexpr const char* kUnseen =
      "[{Type: 1, FocusView: AchievementMainView, ClickTarget: AchievementMainView/tabContent}]";
  struct Case {
    const char* name;
    const char* steps;
    double secondsBeforeTheKill;
    bool isDone;
  } const cases[] = {
      {"its first step was drawn", "[{Dialog: 一二三四}]", 1, true},
      {"it has no steps", "[]", 1, true},
      {"its first step waits for its screen", kUnseen, 3, false},
      {"its first step never came", kUnseen, 12, true},
  };
  const auto isDone = [] {
    return std::ranges::count(StorageManager::GetOrCreateStorageModel<GuideModel>().completedGroupIds, 2) > 0;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    UseTables(
        fmt::format("{{replace: [TbGuide], TbGuide: [{{Id: 2, Condition: FirstVisit, StepList: {}}}]}}", each.steps));
    // One without steps closes in the frame it opens.
    ASSERT_TRUE(WaitUntil([&] { return IsViewOpen<UIGuideView>() || isDone(); }));
    StepSeconds(each.secondsBeforeTheKill);
    RestartAsIfKilled();
    EXPECT_EQ(isDone(), each.isDone);
    EXPECT_EQ(WaitUntil([] { return IsViewOpen<UIGuideView>(); }, 2), !each.isDone);
  }
}

}  // namespace
}  // namespace Game

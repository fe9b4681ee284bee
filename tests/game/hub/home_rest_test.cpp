#include "engine/core/rest.h"
#include "game/hub/home/vital_spirit_view.h"
#include "game/hub/welkin/welkin_main_view.h"
#include "game/progression/guide/ui_guide_view.h"
#include "hub_test.h"
#include "ui/components/typewriter.h"
#include "ui/core/toast.h"

namespace Game {
namespace {

class HomeRestTest : public HubTest {
 protected:
  bool AwaitRest() {
    return WaitUntil([] { return Rest::IsResting(); }, Rest::kQuietSeconds + 5);
  }
};

// Nothing on the home moves by itself but its loops, with the guide's veil and cat or without.
TEST_F(HomeRestTest, TheHomeRestsOnANewAccountsGuideAndOnAGrownAccount) {
  options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = true; });
  StartNewAccount();
  ASSERT_TRUE(WaitUntil([] { return IsViewOpen<UIGuideView>(); }));
  EXPECT_TRUE(AwaitRest());

  GrowAccount();
  Restart();
  ASSERT_TRUE(WaitUntil([] { return IsViewOpen<VitalSpiritView>() && !IsViewOpen<UIGuideView>(); }));
  EXPECT_TRUE(AwaitRest());
}

TEST_F(HomeRestTest, WhatTheInterfaceBeginsToMoveWakesItInThatFrame) {
  const std::pair<const char*, std::function<void()>> stirs[] = {
      {"a toast", [] { ShowToast("灵气充盈"); }},
      {"a typewriter",
       [] { TypewriterExtension::SetTypingText(GetSingletonView<VitalSpiritView>()->ui->textTotalLevel, "灵魂修炼"); }},
      {"a dialog", [] { ShowSetting(); }},
      {"a screen", [] { OpenView<WelkinMainView>(); }},
  };
  for (const auto& [stir, make] : stirs) {
    SCOPED_TRACE(stir);
    ASSERT_TRUE(AwaitRest());
    make();
    Step();
    EXPECT_FALSE(Rest::IsResting());
  }
  // And the screen it led to rests in its turn.
  EXPECT_TRUE(AwaitRest());
}

}  // namespace
}  // namespace Game

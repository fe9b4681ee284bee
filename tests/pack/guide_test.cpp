#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "support/tables/rule_findings.h"

namespace cfg::pack {
namespace {

using testing::HasSubstr;
using testing::Not;

// What the rules find in the default game patched by `yaml`, looking among the baked assets unless told not to.
std::string Findings(std::string_view yaml, bool hasAssets = true) {
  AssetCatalog assets;
  assets.files.AddFolder(Engine::Application::DataFolder());
  return RuleFindings(yaml, DefaultTables(), hasAssets ? &assets : nullptr);
}

TEST(GuideRules, NameTheLineAndFieldOfWhatTheGameCannotFind) {
  const std::pair<const char*, const char*> cases[] = {
      {"TbGuide: {Id: 3, Condition: FirstPathh}",
       "a.yaml:1: error: TbGuide 3, Condition: FirstPathh is no guide condition; there are FirstVisit, "},
      // A widget of another screen, a misspelt one, and one inside a cell that the list copies.
      {R"(TbGuide:
  - Id: 4
    StepList:
      - {Type: 1, FocusView: MainView, ClickTarget: MainView/SamsaraBtn}
      - {Type: 2, FocusView: AssignAttrView, ClickTarget: AssignAttrView/SoulContent/SelectButton, Dialog: x}
)",
       "a.yaml:4: error: TbGuide 4, StepList[0].ClickTarget: the screen MainView has nothing at MainView/SamsaraBtn"},
      {R"(TbGuide:
  - Id: 4
    StepList:
      - {Type: 1, FocusView: MainView, ClickTarget: MainView/buttonListPlot}
      - {Type: 2, FocusView: AssignAttrView, ClickTarget: AssignAttrView/SoulContent/SelectButton, Dialog: x}
)",
       "a.yaml:5: error: TbGuide 4, StepList[1].ClickTarget: the screen AssignAttrView has nothing at "
       "AssignAttrView/SoulContent/SelectButton"},
      // The game looks a view up by its bare name.
      {R"(TbGuide:
  - Id: 1
    StepList:
      - {FocusView: VitalSpiritVeiw, Dialog: x}
      - {FocusView: hub/VitalSpiritView, Dialog: x}
)",
       "a.yaml:4: error: TbGuide 1, StepList[0].FocusView: there is no screen VitalSpiritVeiw"},
      {R"(TbGuide:
  - Id: 1
    StepList:
      - {FocusView: VitalSpiritVeiw, Dialog: x}
      - {FocusView: hub/VitalSpiritView, Dialog: x}
)",
       "a.yaml:5: error: TbGuide 1, StepList[1].FocusView: there is no screen hub/VitalSpiritView"},
      // With no screen to wait for, the path's first name stands for it.
      {"TbGuide: {Id: 7, StepList: [{Type: 1, ClickTarget: VitalSpiritView/exitButon}]}",
       "a.yaml:1: error: TbGuide 7, StepList[0].ClickTarget: the screen VitalSpiritView has nothing at "
       "VitalSpiritView/exitButon"},
  };
  for (const auto& [patch, message] : cases) EXPECT_THAT(Findings(patch), HasSubstr(message)) << patch;
}

// A list that numbers its cells names them so when the game runs; the prototype's own name is never shown.
TEST(GuideRules, FindACellOfAListByTheNameTheGameGivesIt) {
  const auto step = [](std::string_view target) {
    return fmt::format("TbGuide: {{Id: 9, StepList: [{{Type: 1, FocusView: SelectDiffView, ClickTarget: {}}}]}}",
                       target);
  };
  for (const char* found : {"SelectDiffView/ItemDiff1/ItemSelect", "SelectDiffView/ItemDiff12/QuickBtn",
                            "SelectDiffView/itemParent/ItemDiff2/ItemSelect", "SelectDiffView/ItemSelect"}) {
    EXPECT_THAT(Findings(step(found)), Not(HasSubstr("ClickTarget"))) << found;
  }
  for (const char* missing : {"SelectDiffView/difficulty/ItemSelect", "SelectDiffView/ItemDiff0/ItemSelect",
                              "SelectDiffView/ItemDiff/ItemSelect", "SelectDiffView/ItemDiffx/ItemSelect"}) {
    EXPECT_THAT(Findings(step(missing)), HasSubstr("the screen SelectDiffView has nothing at")) << missing;
  }
}

TEST(GuideRules, PassTheDefaultGuideAndLeaveScreensAloneWithoutAssets) {
  EXPECT_THAT(Findings(""), Not(HasSubstr("TbGuide")));
  const std::string found = Findings(R"(TbGuide:
  - Id: 3
    Condition: FirstPathh
    StepList: [{Type: 1, FocusView: NoSuchView, ClickTarget: NoSuchView/Button}]
)",
                                     false);
  EXPECT_THAT(found, HasSubstr("a.yaml:3: error: TbGuide 3, Condition: FirstPathh is no guide condition"));
  EXPECT_THAT(found, Not(HasSubstr("StepList")));
}

}  // namespace
}  // namespace cfg::pack

/*
 * Runs the screen audit on a view built to be faulty and on a common one, and reads the faults it
 * returns. The constructor registers the views, a test supplies the layout of SloppyView as an
 * asset, and Audit then plays the view on the shared harness. The asset has to be added before the
 * audit opens the view.
 */
#include "drive/screen_audit.h"

#include <gmock/gmock.h>

#include "support/asset_test.h"
#include "ui/common_views.h"
#include "ui/core/view_registry.h"
#include "ui/screen.h"

namespace Game {
namespace {

using testing::HasSubstr;

struct SloppyViewController : UIController {
  Handle<SceneObject> rows;
  MORVATH_COMPONENT(UIController, rows)
};

class SloppyView : public View<SloppyViewController> {
  void OnShow() override {
    // Each show adds a row and nothing here removes one, so a second opening finds two where the
    // first had one: "1 rows became 2".
    SceneObject::Create("Row", ui->rows);
    Sprite::FromAddress("Theme/Nothing");
  }
};

class ScreenAuditTest : public AssetTest {
 protected:
  ScreenAuditTest() {
    RegisterCommonViews();
    RegisterView<SloppyView>();
  }

  Faults Audit(const std::string& name) { return AuditView(harness, name, folder.Path()); }

  Harness harness;
};

TEST_F(ScreenAuditTest, NamesEveryFaultOfASloppyView) {
  // The named children carry one fault each. The nameless button comes last and, at 600 wide, lies
  // over Buried.
  AddAsset("screens/SloppyView.yaml", R"(
controller: {destroyDelay: 5}
children:
  - {bind: rows}
  - {use: text, name: Long, text: 一二三四五六七八九十, size: [100, 40]}
  - {use: text, name: Tagged, text: "<colour=red>甲"}
  - {use: text, name: Foreign, text: "\U0010FFFD"}
  - {use: image, name: Blank, size: 50}
  - {use: button, name: Buried}
  - {use: button, size: 600}
)");
  EXPECT_THAT(Audit("SloppyView"),
              testing::UnorderedElementsAre(HasSubstr("Long: "), HasSubstr("Tagged: "), HasSubstr("Foreign: "),
                                            HasSubstr("Blank: "), HasSubstr("Buried: "), HasSubstr("1 rows became 2"),
                                            HasSubstr("Theme/Nothing")));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SloppyView.png"));
}

TEST_F(ScreenAuditTest, AnUnboundWidgetFailsAndASoundViewPasses) {
  AddAsset("screens/SloppyView.yaml", "use: page");
  EXPECT_THAT(Audit("SloppyView"), testing::Contains(HasSubstr("nothing is bound")));
  // Taking the error from the log also proves that it was written once.
  EXPECT_EQ(log.TakeErrors("nothing is bound"), 1);
  EXPECT_THAT(Audit("UIAlertView"), testing::IsEmpty());
}

}  // namespace
}  // namespace Game

#include "drive/screen_audit.h"
#include "engine/harness/redraw_check.h"
#include "support/game_test.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

// The views are dealt out to a few cases, which run side by side.
constexpr int kShares = 32;

class RedrawsTest : public GameTest, public testing::WithParamInterface<int> {};

// Each view opens, settles, closes and opens again, as the screens audit plays it.
TEST_P(RedrawsTest, EveryFrameOfEveryViewDrawnWhereItChangedIsTheWholeFrame) {
  GrowAccount();
  StepSeconds(1);
  const RedrawCheck& check = CheckRedraws(270, 540);
  const TemporaryFolder pictures;
  std::vector<std::string> names;
  for (const UIViewInfo& info : ViewRegistry::All()) names.push_back(info.name);
  for (size_t view = GetParam(); view < names.size(); view += kShares) {
    const std::string& name = names[view];
    SCOPED_TRACE(name);
    const int compared = check.Compared();
    AuditView(*this, name, pictures.Path());
    EXPECT_GT(check.Compared(), compared);
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, RedrawsTest, testing::Range(0, kShares));

}  // namespace
}  // namespace Game

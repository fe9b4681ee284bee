/*
 * Writes numbers to leaves of the badge tree and follows them upwards through sums, listeners and
 * a badge object. A leaf changes at once, whereas the nodes above it catch up one level a frame,
 * so the number of steps before each check matters. Nodes come into being when a path is first
 * used.
 */
#include "engine/templates/template.h"
#include "game/progression/red_dots/red_dot_mananger.h"
#include "game/progression/red_dots/red_point_helper.h"
#include "support/game_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

class RedDotTreeTest : public GameTest {
 protected:
  static RedDotMananger& Tree() { return *RedDotMananger::Instance(); }
};

TEST_F(RedDotTreeTest, SumsClimbOneLevelAFrameAndOnlyWhenTheyChange) {
  std::vector<int> heard;
  Tree().AddListener("a/b", [&heard](int value) { heard.push_back(value); });
  Tree().ChangeValue("a/b/c", 2);
  Tree().ChangeValue("a/b/d", 3);
  Step();
  EXPECT_EQ(Tree().GetValue("a"), 0);
  Step();
  EXPECT_EQ(Tree().GetValue("a"), 5);

  // Changed and changed back within one frame, so the sum of 5 is the same and the listener stays
  // silent.
  Tree().ChangeValue("a/b/c", 9);
  Tree().ChangeValue("a/b/c", 2);
  Step();
  EXPECT_THAT(heard, ElementsAre(5));
  // The sums end at the top-level nodes; the root stays 0 although "a" holds 5.
  EXPECT_EQ(Tree().Root().Value(), 0);
}

TEST_F(RedDotTreeTest, RefusesBadPathsAndWritesToInnerNodes) {
  // Makes "a/b" an inner node, which the last case needs.
  Tree().ChangeValue("a/b/c", 1);
  for (const auto [path, error] : {std::pair{"", "路径不合法，不能为空"},
                                   {"/", "路径不合法，不能以路径分隔符结尾"},
                                   {"a/", "路径不合法，不能以路径分隔符结尾"},
                                   {"/a", "路径不合法，不能存在连续"},
                                   {"a//b", "路径不合法，不能存在连续"},
                                   {"a/b", "不允许直接改变非叶子节点的值：a/b"}}) {
    EXPECT_THAT([&] { Tree().ChangeValue(path, 1); }, ThrowsMessage<std::logic_error>(StartsWith(error))) << path;
  }
}

TEST_F(RedDotTreeTest, ARemovedBranchLeavesNothingBehind) {
  Tree().ChangeValue("a/b/c", 1);
  Step(2);
  EXPECT_FALSE(Tree().RemoveTreeNode("a/b"));
  Tree().ChangeValue("a/b/c", 2);
  // The removal was refused above and succeeds once "a/b" itself has been asked for.
  Tree().GetTreeNode("a/b");
  EXPECT_TRUE(Tree().RemoveTreeNode("a/b"));
  Step();
  // The branch goes while its change to 2 is still on its way up; neither that nor the old 1 may
  // remain in "a".
  EXPECT_EQ(Tree().GetValue("a"), 0);
  EXPECT_EQ(Tree().GetValue("a/b/c"), 0);
}

TEST_F(RedDotTreeTest, ABadgeFollowsItsPathThroughMovesAndHiding) {
  Tree().ChangeValue("a", 3);
  const auto object = Template::Parse("{use: red_dot, path: a, numbered: true}", "Badge")->Instantiate(nullptr);
  const auto badge = object->GetComponent<RedPointHelper>();
  EXPECT_TRUE(badge->RedPointObj->IsActiveSelf());
  EXPECT_EQ(badge->RedPointValue->GetText(), "3");

  badge->HandAddRegister("b");
  // The badge now follows "b", which is 0, so a change of the old path must not light it.
  Tree().ChangeValue("a", 4);
  EXPECT_FALSE(badge->RedPointObj->IsActiveSelf());

  object->SetActive(false);
  // Changed while the badge is inactive, so it has to read the number again when it is switched
  // on.
  Tree().ChangeValue("b", 1);
  object->SetActive(true);
  EXPECT_TRUE(badge->RedPointObj->IsActiveSelf());
}

}  // namespace
}  // namespace Game

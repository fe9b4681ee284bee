/*
 * Checks the helpers for scene objects, rectangles and screen positions on one small tree: a 1000
 * by 400 root with the children A and B, and A1 below A. Most rectangle tests move or resize A,
 * 100 by 40 and centred in the root at the world origin, and compare its edges with numbers worked
 * out from those sizes. Destruction takes effect in Step, so the tests look at the tree both
 * before and after it.
 */
#include <gmock/gmock.h>

#include "framework/components/particle_emitter.h"
#include "framework/extension/rect_extension.h"
#include "framework/extension/rect_inset_extension.h"
#include "framework/extension/scene_object_extension.h"
#include "framework/extension/transform_extension.h"
#include "framework/utils/ui_util.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

using namespace RectExtension;
using namespace SceneObjectExtension;
using namespace TransformExtension;
using testing::ElementsAre;

class SceneExtensionTest : public EngineTest {
 protected:
  SceneExtensionTest() {
    root->Transform().SetSize({1000, 400});
    rect.SetSize({100, 40});
  }

  // Members are initialised in this order and before the constructor's body, so each parent exists
  // when its child is added and rect is bound before it is resized.
  Node root = SceneObject::Create("Root");
  Node a = AddChild(root, "A");
  Node a1 = AddChild(a, "A1");
  Node b = AddChild(root, "B");
  RectTransform& rect = a->Transform();
};

TEST_F(SceneExtensionTest, WalksTheTree) {
  // The walk goes level by level, which puts B ahead of A1.
  EXPECT_THAT(GetDescendants(root), ElementsAre(a, b, a1));
  // Excluding A leaves out its subtree too, so A1 is missing although the predicate does not match
  // it.
  EXPECT_THAT(GetDescendantsExcept(root, [&](Node node) { return node == a; }), ElementsAre(b));
  std::unordered_map<Node, std::string> paths;
  GetDescendantsAndRelativePaths(root, paths);
  EXPECT_EQ(paths.at(a1), "/A/A1");
  EXPECT_TRUE(IsAncestorOf(root, a1) && IsAncestorOf(a, a) && !IsAncestorOf(a, root));
  // The object counts as its own ancestor, here as in IsAncestorOf(a, a): A1, A and Root make 3.
  EXPECT_EQ(GetNumberOfAncestors(a1), 3);

  const auto emitter = b->AddComponent<ParticleEmitter>();
  // Without a path the search covers the objects below the root and finds the emitter on B.
  EXPECT_EQ(GetComponentAtPath<ParticleEmitter>(root, std::nullopt), emitter);
  EXPECT_FALSE(GetComponentAtPath<ParticleEmitter>(root, "A/none") || GetComponentAtPath<ParticleEmitter>(b, ""));
}

TEST_F(SceneExtensionTest, ACopyIsResetAndDestroyedObjectsAreTolerated) {
  rect.SetPlacement({.anchorMin = {0, 1}, .anchorMax = {0, 1}, .scale = {2, 2}, .rotation = 30});
  const Node copy = InstantiateSelf(a, root);
  // Equal matrices mean that the copy took over neither the scale and rotation set on A nor an
  // offset from its parent.
  EXPECT_EQ(copy->Transform().LocalToWorld(), root->Transform().LocalToWorld());

  DestroyAllChildren(root);
  // A, B and the copy are still counted, as their destruction is pending until Step.
  EXPECT_EQ(root->ChildCount(), 3U);
  Step();
  // The handle now refers to a destroyed object. This call must do nothing and the next one return
  // an empty handle, while instantiating from it throws.
  CustomSetActive(copy, false);
  EXPECT_FALSE(GetOrAddComponent<ParticleEmitter>(copy));
  EXPECT_THROW(InstantiateSelf(copy, root), std::invalid_argument);
}

TEST_F(SceneExtensionTest, OnlyTheOwnEmitterCountsWhenItLoops) {
  for (const auto& [node, duration, loop] : {std::tuple{root, 5.0F, true}, {a, 9.0F, true}, {a1, 3.0F, false}}) {
    const auto emitter = node->AddComponent<ParticleEmitter>();
    emitter->duration = duration;
    emitter->loop = loop;
  }
  // The root's own 5 counts although it loops; A's 9 is ignored because it loops on a child, and
  // A1's 3 is shorter.
  EXPECT_EQ(GetParticleSystemDuration(root), 5);
  a1->GetComponent<ParticleEmitter>()->startDelay = 4;
  // A start delay is added to the duration: 4 + 3 = 7, now longer than the root's 5.
  EXPECT_EQ(GetParticleSystemDuration(root), 7);
}

TEST_F(SceneExtensionTest, PresetsAndCornersPlaceTheRectangle) {
  SetPivot(SetAnchor(rect, AnchorPresets::BottonCenter, 10, 20), PivotPresets::TopLeft);
  // The anchor lies at (0, -200), the middle of the root's bottom edge, and the offset moves the
  // pivot to (10, -180). With the pivot at the top left, the rectangle extends 100 to the right
  // and 40 down.
  EXPECT_EQ(rect.WorldBounds(), (Rect{{10, -220}, {110, -180}}));
  EXPECT_EQ(SetBottomRightPosition(rect, {}).WorldBounds(), (Rect{{-100, 0}, {0, 40}}));
  EXPECT_EQ(SetAnchor(rect, AnchorPresets{16}).AnchorMax(), (Vec2{0.5F, 0}));
  MatchParentSize(rect, true);
  EXPECT_EQ(rect.WorldBounds(), root->Transform().WorldBounds());
  EXPECT_EQ(rect.Pivot(), (Vec2{0, 1}));
}

TEST_F(SceneExtensionTest, WorldPointsKeepTheirSignAndAllFourCornersCount) {
  EXPECT_EQ(GetPixelFromWorldPoint(rect, {-60, 0}), (Vec2{-1, 20}));
  rect.SetRotation(30);
  EXPECT_NEAR(WorldCenter(rect).Length(), 0, 1e-4);
  // The corner of the turned rectangle maps back to its full size, so the rotation is undone in
  // the result. Tolerances absorb the rounding of sine and cosine.
  EXPECT_NEAR((GetPixelFromWorldPoint(rect, GetTopRightWorldCorner(rect)) - Vec2{100, 40}).Length(), 0, 1e-3);
  EXPECT_TRUE(IsInsideBoundary(rect, {{49, 0}, {60, 0}}) && !IsInsideBoundary(rect, {{51, 0}, {60, 9}}));
}

TEST_F(SceneExtensionTest, InsetsKeepTheAnchors) {
  rect.SetPivot({0.25F, 0.75F});
  for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
    // Stretches A over its parent again, so that each side starts from the same placement and not
    // from the previous side's result.
    ToStretchParent(a);
    SetInsetAndSizeFromParentEdgeWithCurrentAnchors(rect, side, 10, 300);
    // Changes the size from 300 to 200 while the inset of 10 set just before has to stay.
    SetSizeFromParentEdgeWithCurrentAnchors(rect, root->Transform(), side, 200);
    EXPECT_EQ(GetInsetFromParentEdge(rect, root->Transform(), side), 10);
    EXPECT_EQ(rect.Size()[AxisOf(side)], 200);
    EXPECT_EQ(rect.AnchorMax() - rect.AnchorMin(), (Vec2{1, 1}));
  }
  rect.SetLocalPosition({0, 5000});
  TryClampPositionToParentBoundary(a);
  // Without a Canvas above it the rectangle is not clamped; the same call acts once the root has
  // one.
  EXPECT_EQ(rect.LocalPosition().y, 5000);
  root->AddComponent<Canvas>();
  TryClampPositionToParentBoundary(a);
  EXPECT_EQ(GetInsetFromParentTopEdge(rect, root->Transform()), 20);
}

TEST_F(SceneExtensionTest, APanelIsPushedBackOnScreen) {
  Vec2 offset;
  EXPECT_FALSE(UIUtil::IsInScreenRange(rect, {1070, 2150}, offset));
  // Centred at (1070, 2150), the panel reaches x = 1120 and y = 2170 on a screen of 1080 by 2160,
  // hence -40 and -10. Moved by that offset it touches both edges, which counts as inside.
  EXPECT_EQ(offset, (Vec2{-40, -10}));
  EXPECT_TRUE(UIUtil::IsInScreenRange(rect, Vec2{1070, 2150} + offset, offset));
  rect.SetSize({1100, 2200});
  UIUtil::IsInScreenRange(rect, {540, 1080}, offset);
  // The panel is larger than the screen, spanning -10 to 1090 and -20 to 2180. Moving it by -10
  // puts the right edge at 1080, and by 20 the bottom edge at 0.
  EXPECT_EQ(offset, (Vec2{-10, 20})) << "the right and bottom edges win";
}

TEST_F(SceneExtensionTest, AnchorsMoveToTheCornersOfAGrownRectangle) {
  UIUtil::GrowSizeDirectionally(rect, Side::Left, 200);
  UIUtil::GrowSizeDirectionally(rect, Side::Top, 500);
  UIUtil::BringAnchorsToRectFor(a);
  // Growing left gives x from -250 to 50, which is 0.25 and 0.55 of the root's width. The bottom
  // at -20 gives 180 / 400 = 0.45, and the top, which would reach 520, ends at the root's edge.
  EXPECT_EQ((Rect{rect.AnchorMin(), rect.AnchorMax()}), (Rect{{0.25F, 0.45F}, {0.55F, 1}}));
  EXPECT_EQ(rect.SizeDelta(), Vec2{});
}

TEST_F(SceneExtensionTest, CharactersAndScreenPointsMeetInCanvasSpace) {
  const auto canvas = root->AddComponent<Canvas>();
  const auto camera = b->AddComponent<Camera>();
  const auto text = a->AddComponent<Text>();
  text->SetText("道");
  rect.SetLocalPosition({100, 0});
  const Vec2 center = UIUtil::GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(*text, 0).value();
  EXPECT_NEAR(UIUtil::WorldToCanvasLocalPosition(*canvas, root->Transform(), camera, center)->x, 100, 0.5);
  EXPECT_LT(UIUtil::GetCharQuadCenterLeftPositionInWorldSpaceScaledByCanvas(*text, 0)->x, center.x);
  // The text holds one character of three UTF-8 bytes, so index 1 is already past the end: indices
  // count characters.
  EXPECT_FALSE(UIUtil::GetCharQuadCenterPositionInObjectSpaceScaledByCanvas(*text, 1));
  EXPECT_EQ(UIUtil::ScreenPointToLocalPointInCanvas(*canvas, root->Transform(), camera, {540, 1080}), Vec2{});
}

}  // namespace
}  // namespace Tavix

/*
 * Drives scene objects through frames and checks life cycle hooks, handles, cloning and rectangle
 * geometry. Probe's hooks add words to one global Journal, and TakeJournal empties it, so an
 * expectation sees just what happened since the previous take. Start and update come from the
 * frame loop, so a test has to step before it can find them there.
 */
#include <gmock/gmock.h>

#include "engine/core/global.h"
#include "engine/core/wait.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using SceneObjectTest = EngineTest;

struct Journal {
  std::string text;
};

std::string TakeJournal() {
  return std::exchange(Global<Journal>().text, {});
}

class Probe : public Component {
 public:
  Handle<Probe> partner;
  std::vector<Handle<SceneObject>> marks;
  int number = 0;
  MORVATH_COMPONENT(Component, partner, marks, number)

  Task<> NoteLater() {
    co_await DelayFrames(2);
    Note("task");
  }

 private:
  static void Note(std::string_view word) { Global<Journal>().text.append(word).append(" "); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnDisabled() override { Note("disabled"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDestroyed() override { Note("destroyed"); }
};

TEST_F(SceneObjectTest, HooksFollowActivityAndDestructionWaitsForTheFramesEnd) {
  const auto root = SceneObject::Create("root");
  const auto probe = SceneObject::Create("child", root)->AddComponent<Probe>();
  Step(2);
  EXPECT_EQ(TakeJournal(), "created enabled start update update ");

  root->SetActive(false);
  Step();
  root->SetActive(true);
  probe->NoteLater();
  probe->Invoke("late", 1, [] { ADD_FAILURE() << "outlived its component"; });
  Destroy(root);
  EXPECT_TRUE(root->Find("child"));
  // The doomed child still gets one update, then disabled and destroyed as the frame ends. No
  // second start follows the reactivation. Two seconds run past both the task's wait and the
  // Invoke delay, so either would show if it had survived.
  StepSeconds(2);
  EXPECT_EQ(TakeJournal(), "disabled enabled update disabled destroyed ");
  EXPECT_TRUE(SceneObject::Roots().empty());
}

TEST_F(SceneObjectTest, ADeadHandleStaysDeadWhenItsSlotIsUsedAgain) {
  const auto first = SceneObject::Create("first");
  DestroyImmediate(first);
  const auto second = SceneObject::Create("second");
  EXPECT_FALSE(first);
  EXPECT_THROW(first->Name(), NullReferenceError);
  RestartEngine();
  SceneObject::Create("third");
  EXPECT_FALSE(second);
}

TEST_F(SceneObjectTest, ACopyPointsIntoItselfButKeepsOutsideReferences) {
  const auto outside = SceneObject::Create("outside");
  const auto cell = SceneObject::Create("cell");
  const auto icon = SceneObject::Create("icon", cell);
  icon->SetActive(false);
  const auto probe = cell->AddComponent<Probe>();
  probe->partner = icon->AddComponent<Probe>();
  // One reference leaves the cloned tree and one stays inside it: the copy keeps outside as it is,
  // but icon has to become the copy's own icon.
  probe->marks = {outside, icon};
  probe->number = 3;

  const auto copy = cell->Clone(outside);
  const auto copied = copy->GetComponent<Probe>();
  EXPECT_EQ(copied->number, 3);
  EXPECT_EQ(copied->partner->GetObject().Path(), "outside/cell/icon");
  EXPECT_THAT(copied->marks, testing::ElementsAre(outside, copy->Find("icon")));
  EXPECT_FALSE(copy->Find("icon")->IsActiveSelf());
}

TEST_F(SceneObjectTest, RectanglesAreConsistentAtOnce) {
  const auto parent = SceneObject::Create("parent");
  parent->Transform().SetSize({200, 100});
  RectTransform& child = SceneObject::Create("child", parent)->Transform();
  // The parent spans -100 to 100 by -50 to 50, so the insets give x from -90 to 70 and y from -10
  // to 30.
  child.Fill({.left = 10, .top = 20, .right = 30, .bottom = 40});
  EXPECT_EQ(child.WorldBounds(), (Rect{{-90, -10}, {70, 30}}));

  parent->Transform().SetSize({400, 100});
  parent->Transform().SetScale({-2, 1});
  EXPECT_EQ(child.Size(), (Vec2{360, 40}));
  // Before scaling, the child runs from -190 to 170 with its centre at -10, which the parent's
  // scale of -2 turns into 20.
  EXPECT_EQ(child.WorldPosition(), (Vec2{20, 10}));

  child.SetInsetAndSize(Side::Top, 5, 10);
  EXPECT_EQ(child.WorldBounds().max.y, 45);
  child.SetWorldPosition({8, 8});
  EXPECT_EQ(child.LocalPosition(), (Vec2{-4, 8}));
}

TEST_F(SceneObjectTest, ReparentingCanKeepTheWorldPlacement) {
  const auto parent = SceneObject::Create("parent");
  parent->Transform().SetPlacement({.anchoredPosition = {50, 0}, .scale = {2, 2}});
  const auto child = SceneObject::Create("child");
  child->Transform().SetPlacement({.anchoredPosition = {10, 20}, .sizeDelta = {4, 4}});
  const Rect before = child->Transform().WorldBounds();
  // The child covers 8 to 12 by 18 to 22. Under a parent at 50 with scale 2 that takes a local x
  // of (10 - 50) / 2 = -20 and half the scale.
  child->SetParent(parent, Keep::WorldPlacement);
  EXPECT_EQ(child->Transform().WorldBounds(), before);
  EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

}  // namespace
}  // namespace Engine

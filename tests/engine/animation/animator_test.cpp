/*
 * Drives a two-layer Animator by parameters, by elapsed time and by direct Play calls, and follows
 * the states it enters through onStateEnter.
 */
#include "engine/animation/animator.h"

#include "engine/widgets/image.h"
#include "support/controls_test.h"

namespace Engine {
namespace {

class AnimatorTest : public ControlsTest {
 protected:
  void SetUp() override {
    fire = Build(R"(
Animator:
  layers:
    - default: {when: {come: come}}
      come: {length: 0.5, then: burn, Flame: {alpha: [0, 1]}}
      burn: {loop: true, ease: Linear, Flame: {y: [0, 60]}}
    - default: {when: {diffuse: diffuse}}
      diffuse: {}
children: [{name: Flame, pos: [5, 100], size: 50, Image: {}}]
)")
               ->GetComponent<Animator>();
    fire->onStateEnter.Add([this](const std::string& state) { entered += state + " "; });
  }

  Handle<Animator> fire;
  std::string entered;
};

TEST_F(AnimatorTest, LayersMoveOnByParametersAndByTimeEachOnItsOwn) {
  fire->SetBool("come");
  fire->SetBool("unheard of");
  EXPECT_TRUE(fire->IsIn("default"));
  // The first frame enters come, and the other 15 take it halfway through its half second. After
  // 15 more it gives way to burn, whose 90 frames end halfway through a pass, at 100 + 30.
  Step(16);
  EXPECT_NEAR(At<Image>("Flame")->Alpha(), 0.5F, 0.01);
  Step(15 + 90);
  EXPECT_EQ(entered, "come burn ");
  EXPECT_TRUE(fire->IsIn("default", 1));
  const Vec2 position = top->Find("Flame")->Transform().AnchoredPosition();
  EXPECT_EQ(position.x, 5);
  EXPECT_NEAR(position.y, 130, 1.1);
}

TEST_F(AnimatorTest, PlayFindsTheLayerAndAHookMayPlayOn) {
  // Hooks run in the order they were added, so the recorder has noted diffuse before this one
  // plays burn.
  fire->onStateEnter.Add([this](const std::string& state) {
    if (state == "diffuse") fire->Play("burn", 0);
  });
  fire->Play("diffuse");
  EXPECT_EQ(entered, "diffuse burn ");
  // Layer 1 has no burn and neither layer has frozen, so both calls log an error and layer 1 stays
  // in diffuse.
  fire->Play("burn", 1);
  fire->Play("frozen");
  EXPECT_EQ(log.TakeErrors("no state"), 2U);
  EXPECT_EQ(fire->CurrentState(1), "diffuse");
  EXPECT_THROW(Build("Animator: {layers: [{a: {then: b}}]}"), DataError);
}

}  // namespace
}  // namespace Engine

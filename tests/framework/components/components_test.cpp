/*
 * Runs the framework's scene components on posted input and stepped time, and compares where
 * things end up with values worked out from geometry. The fixture registers the components before
 * a test builds its scene from YAML. A second is 60 steps here.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/core/global.h"
#include "engine/input/event_system.h"
#include "engine/templates/template.h"
#include "framework/components/fps_display.h"
#include "framework/components/mouse_finger.h"
#include "framework/components/projectile_math.h"
#include "framework/framework_components.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

class ComponentsTest : public EngineTest {
 protected:
  ComponentsTest() {
    RegisterFrameworkComponents();
    Global<EventSystem>();
  }

  static Handle<SceneObject> Build(const char* yaml) { return Template::Parse(yaml, "Test")->Instantiate(nullptr); }
  static void Post(InputEvent event) { Global<Input>().Post(std::move(event)); }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return (arg - expected).Length() < tolerance;
}

TEST_F(ComponentsTest, AProjectileFollowsItsArcToTheTarget) {
  const auto launch = ProjectileMath::SetTargetWithAngle({}, {10, 0, 0}, 45);
  // The speed is sqrt(9.81 * 10), and the time is 10 / (9.9045 * cos 45).
  EXPECT_NEAR(launch.speed, 9.9045, 1e-3);
  EXPECT_NEAR(launch.time, 1.4278, 1e-3);
  // Gravity keeps a shot at 45 degrees below its starting line, which is only 10 high at x = 10,
  // so no speed reaches 20.
  EXPECT_TRUE(std::isnan(ProjectileMath::SetTargetWithAngle({}, {10, 20, 0}, 45).speed));

  const auto scene = Build(R"(
    Projectile: {is2D: true, target: Goal, arcRenderer: Arc}
    SpatialTransform: {}
    children:
      - {name: Goal, SpatialTransform: {position: {x: 10, y: 3}}}
      - {name: Arc, ProjectileArcRenderer: {}})");
  const auto body = scene->GetComponent<SpatialTransform>();
  body->rotation = Quaternion::Euler({0, 0, 45});
  StepSeconds(ProjectileMath::SetTargetWithAngle({}, {10, 3, 0}, 45).time);
  // The flight time falls between two frames, and the body moves about 0.15 a frame near the end,
  // so 0.3 leaves room for two.
  EXPECT_THAT(body->position, IsNear(Vec3{10, 3, 0}, 0.3F));

  const auto line = scene->Find("Arc")->GetComponent<LineRenderer>();
  ASSERT_EQ(line->positions.size(), 21U);
  // The points are stored without the line's rotation, which has to be applied before they are
  // compared.
  EXPECT_THAT(SpatialTransform::Of(*line).rotation * line->positions.back(), IsNear(Vec3{10, 3, 0}, 1e-3F));
}

TEST_F(ComponentsTest, CamerasFollowAndFit) {
  const auto camera = Build(R"(
    SmoothThirdPersonCamera: {Target: Hero, CameraOffset: {x: 2, y: 2, z: -1}}
    Camera: {orthographicSize: 8}
    CameraAdjustment: {referenceResolution: [1080, 1920], checkEveryFrame: true}
    children: [{name: Hero, SpatialTransform: {position: {x: 5}}}])");
  StepSeconds(2);
  EXPECT_THAT(camera->GetComponent<SpatialTransform>()->position, IsNear(Vec3{7, 2, -1}, 1e-3F));
  // The camera stands at (2, 2, -1) from Hero, a distance of 3, so the view back to him is the
  // opposite of that.
  EXPECT_THAT(camera->GetComponent<SpatialTransform>()->Forward() * 3, IsNear(Vec3{-2, -2, 1}, 1e-3F));
  // Half the visible height grows to keep the width: the canvas is twice as high as wide and the
  // reference 16 to 9, so 8 * 2 / (16 / 9) = 9.
  EXPECT_EQ(camera->GetComponent<Camera>()->OrthographicSize(), 9);
}

TEST_F(ComponentsTest, TheFreeCameraFliesWhereItLooks) {
  const auto camera = Build("FreeCamera: {}");
  Post(PointerInput{PointerPhase::Began, {}, MousePointerId(1)});
  Post(PointerInput{PointerPhase::Moved, {450, 0}, MousePointerId(1)});
  Post(KeyInput{Key::W});
  Post(KeyInput{Key::Q});
  // No key is released, so both act for the whole second: W along +x, where the move of 450 turned
  // the view, and Q straight down.
  Step(60);
  EXPECT_THAT(camera->GetComponent<SpatialTransform>()->position, IsNear(Vec3{5, -5, 0}, 1e-2F));
}

TEST_F(ComponentsTest, AHeldButtonMovesButARestingFingerDoesNot) {
  const auto relay = Build("MouseFinger: {}")->GetComponent<MouseFinger>();
  std::string heard;
  relay->onInputBegin.Add([&](MouseFingerEvent e) { heard += fmt::format("b{}", e.index); });
  relay->onInputMove.Add([&](MouseFingerEvent e) { heard += fmt::format("m{}", e.index); });
  relay->onInputEnd.Add([&](MouseFingerEvent e) { heard += fmt::format("e{} ", e.index); });
  for (const int pointer : {MousePointerId(2), 7}) {
    Post(PointerInput{PointerPhase::Began, {}, pointer});
    Step(2);
    Post(PointerInput{PointerPhase::Ended, {}, pointer});
    Step(2);
  }
  // The mouse button keeps its own number, while the finger gets index 0 and not its id 7. Over
  // the same steps the still button reports two moves and the finger one.
  EXPECT_EQ(heard, "b2m2m2e2 b0m0e0 ");
}

TEST_F(ComponentsTest, TheFrameTimeShowsOnlyWhereThereIsACanvas) {
  const auto early = Build("FPSDisplay: {}")->GetComponent<FPSDisplay>();
  Step(3);
  EXPECT_FALSE(early->text);
  const auto canvas = Build("{Canvas: {}, FPSDisplay: {}}");
  StepSeconds(2);
  // 1000 / 60 gives 16.7. The text is on a child of the canvas, not on the canvas itself.
  EXPECT_EQ(canvas->Find("FPSDisplay")->GetComponent<Text>()->GetText(), "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace Tavix

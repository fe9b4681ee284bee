/*
 * Reads skeletons from YAML text held in memory and checks their parts, skins and poses. Read
 * treats the given text as Hero.yaml and passes a lookup that answers to two names, Rig for the
 * shared base below and Hero for the text itself. The tests then pose an animation at chosen
 * times, or match the message of a fault.
 */
#include "engine/animation/skeleton.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;

constexpr std::string_view kRig = R"(
parts:
  body: {sprite: body, pos: [0, 10]}
  hand: {parent: body, sprite: hand, pos: [100, 0], color: red}
animations:
  idle: {body: {y: [0, 8, 0]}}
  swing:
    length: 2
    body: {rot: {1: 0, 2: 90 Linear}, alpha: [1, 0]}
    hand: {sprite: [open, Other/fist]}
)";

Skeleton Read(std::string_view yaml) {
  return Skeleton::Read(DataNode::Parse(yaml, "Hero.yaml"), [yaml](std::string_view name) -> std::optional<DataNode> {
    // Hero is found as well as Rig, so a file that extends itself is reported as a circle and not
    // as an unknown file.
    if (name != "Rig" && name != "Hero") return std::nullopt;
    return DataNode::Parse(name == "Rig" ? kRig : yaml, fmt::format("{}.yaml", name));
  });
}

TEST(Skeleton, PartsHangOnTheirParentsAndFollowTheKeys) {
  const Skeleton hero = Read("{extends: Rig, sprites: Art/}");
  const auto hand = [&](float time) { return Skeleton::Pose(hero.parts, *hero.FindAnimation("swing"), time).back(); };
  EXPECT_EQ(hand(0.9F).placement.origin, (Vec2{100, 10}));
  EXPECT_EQ(hand(0.9F).sprite, "Art/open");
  // Two sprites share a length of 2, so the second takes over at 1. It has a folder of its own and
  // is not put under Art/.
  EXPECT_EQ(hand(1).sprite, "Other/fist");
  EXPECT_NEAR(hand(1).color.a, 0.5F, 1e-5);
  EXPECT_EQ(hand(1).color.g, 0);
  // A third of the way from key 1 to key 2 turns the body by 30 degrees, so the hand is at 100 *
  // sin 30 + 10 = 60.
  EXPECT_NEAR(hand(4 / 3.0F).placement.origin.y, 60, 1e-3);
  // Past the length the last key holds: 90 degrees gives 100 + 10. A repeat would be back at time
  // 1, with y at 10.
  EXPECT_NEAR(hand(5).placement.origin.y, 110, 1e-3);
}

TEST(Skeleton, AFileChangesOnlyWhatItNamesOfTheOneItExtends) {
  const Skeleton hero = Read(R"(
extends: Rig
sprites: Art/
parts: {hand: claw, body: {z: 2}}
skins: {old: {body: robe}}
animations: {slow: {like: idle, length: 4, body: {x: 3}}}
only: [slow, idle]
)");
  EXPECT_EQ(hero.parts[1].sprite, "Art/body");
  EXPECT_EQ(hero.parts[2].sprite, "Art/claw");
  EXPECT_EQ(hero.parts[2].pos.x, 100);
  EXPECT_EQ(hero.skins.at("old")[1].sprite, "Art/robe");
  ASSERT_EQ(hero.animations.size(), 2U);
  EXPECT_EQ(hero.animations[0].name, "slow");
  // At 2 of the new length 4 the keys copied from idle reach their middle, 8, which adds to the
  // body's own 10; x comes from slow itself.
  EXPECT_EQ(Skeleton::Pose(hero.parts, hero.animations[0], 2)[1].placement.origin, (Vec2{3, 18}));
}

TEST(Skeleton, AFaultNamesItsFileAndLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"extends: Nobody", "no animation file 'Nobody'"},
      {"extends: Hero", "circle"},
      {"part: {}", "part"},
      {"parts: {a: {parent: b}, b: {}}", "listed before"},
      {"skins: {old: {leg: x}}", "no part 'leg'"},
      {"animations: {a: {leg: {x: 1}}}", "no part 'leg'"},
      {"animations: {a: {root: {spin: 1}}}", "spin"},
      {"animations: {a: {root: {x: [1 Wobbly]}}}", "Wobbly"},
      {"animations: {a: {events: {1.5: hit}}}", "outside the length"},
      {"animations: {a: {like: a}}", "circle"},
      {"only: [a]", "no animation 'a'"}};
  for (const auto& [yaml, problem] : cases) {
    EXPECT_THAT(
        [&] { Read(fmt::format("\n{}", yaml)); },
        testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Hero.yaml:2"), HasSubstr(std::string(problem)))))
        << yaml;
  }
}

}  // namespace
}  // namespace Engine

/*
 * Checks the easing curves by their end points, their smoothness and one known value for each
 * family, looking them up through EaseProvider.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // Ten families in three forms, and Linear.
  ASSERT_EQ(EnumEntries<Ease>().size(), 31U);
  for (const auto& [name, ease] : EnumEntries<Ease>()) {
    const EaseFunc curve = EaseProvider::Get(ease);
    EXPECT_NEAR(curve(0), 0, 1e-5) << name;
    EXPECT_NEAR(curve(1), 1, 1e-5) << name;
    for (float t = 0; t < 0.998F; t += 0.001F) ASSERT_NEAR(curve(t), curve(t + 0.001F), 0.05) << name << " at " << t;
  }
}

TEST(Ease, EachFamilyHasItsShapeInAllThreeForms) {
  const std::pair<std::string, float> easeInAtAQuarter[] = {
      {"Back", -0.161152F}, {"Bounce", 0.041136F}, {"Circ", 0.031754F},  {"Cubic", 0.015625F}, {"Elastic", -0.005104F},
      {"Expo", 0.005524F},  {"Quad", 0.0625F},     {"Quart", 0.003906F}, {"Quint", 0.000977F}, {"Sine", 0.076120F}};
  const auto curve = [](const std::string& name) { return EaseProvider::Get(ParseEnum<Ease>(name).value()); };
  for (const auto& [family, value] : easeInAtAQuarter) {
    // Out is In turned about, and InOut squeezes both into half the time and height. For Quad,
    // In(0.25) = 0.0625 gives Out(0.75) = 0.9375, InOut(0.125) = 0.03125 and InOut(0.875) =
    // 0.96875.
    EXPECT_NEAR(curve("In" + family)(0.25F), value, 1e-5) << family;
    EXPECT_NEAR(curve("Out" + family)(0.75F), 1 - value, 1e-5) << family;
    EXPECT_NEAR(curve("InOut" + family)(0.125F), value / 2, 1e-5) << family;
    EXPECT_NEAR(curve("InOut" + family)(0.875F), 1 - value / 2, 1e-5) << family;
  }
}

TEST(Ease, AnUnknownKindIsLinear) {
  for (const int kind : {-1, 31}) EXPECT_EQ(EaseProvider::Get(static_cast<Ease>(kind))(0.3F), 0.3F);
}

}  // namespace
}  // namespace Engine

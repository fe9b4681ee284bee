// The game's own animation files are only read when a screen first shows them, so a slip would wait for a player.

#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_data.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ShippedAnimationsTest = EngineTest;

// Poses the clip at steps of 0.05 seconds and asks for the sprites shown. The results are dropped,
// since an address that is not found turns up in Assets::MissingAddresses, which the test checks
// at its end.
void LoadSprites(const SkeletonParts& parts, const Clip& clip) {
  constexpr float kStep = 0.05F;
  // The time is computed from a whole step count, so rounding errors do not add up over a long
  // clip.
  for (int step = 0; static_cast<float>(step) * kStep <= clip.length; ++step) {
    for (const PartPose& pose : Skeleton::Pose(parts, clip, static_cast<float>(step) * kStep)) {
      if (!pose.sprite.empty()) Sprite::FromAddress(pose.sprite);
    }
  }
}

TEST_F(ShippedAnimationsTest, AllAreReadableAndFindTheirSpritesInEverySkin) {
  const std::vector<AssetFile> files = Assets::Index().FilesUnder("animations/");
  ASSERT_FALSE(files.empty());
  for (const AssetFile& file : files) {
    if (file.Address().starts_with("rigs/")) continue;
    const Handle<SkeletonData> data = SkeletonData::FromAddress(file.Address());
    ASSERT_TRUE(data) << file.name;
    const Skeleton& skeleton = *data->GetSkeleton();
    for (const Clip& clip : skeleton.animations) {
      LoadSprites(skeleton.parts, clip);
      // A skin has its own parts, so sprites that the default parts do not use are reached here.
      for (const auto& [name, parts] : skeleton.skins) LoadSprites(parts, clip);
    }
  }
  EXPECT_THAT(Assets::MissingAddresses(), testing::IsEmpty());
}

TEST_F(ShippedAnimationsTest, EveryBlowLandsOnceSoThatTheBattleGoesOn) {
  for (const char* address : {"HitEffects", "HeavyHitEffects"}) {
    for (const Clip& clip : SkeletonData::FromAddress(address)->GetSkeleton()->animations) {
      // The count must be exactly one: a clip without a hit fails just as one with two does.
      EXPECT_EQ(std::ranges::count(clip.events, "hit", &ClipEvent::name), 1) << address << ' ' << clip.name;
    }
  }
}

}  // namespace
}  // namespace Engine

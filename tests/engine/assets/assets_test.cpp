/*
 * Loads texts, pictures, sounds and scenes from files that each test writes first, and follows
 * them through their life. A load settles as frames pass, so a test starts it, steps or finishes
 * it, and then looks at the result. Handles turn false once their asset is gone, which is how the
 * tests see a release, an unload or a scene being replaced.
 */
#include "engine/assets/assets.h"

#include <fstream>

#include "engine/assets/scene.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "support/asset_test.h"

namespace Engine {
namespace {

using AssetsTest = AssetTest;

TEST_F(AssetsTest, LoadFinishesInTheNextFrameAndLastsUntilEveryHandleIsReleased) {
  AddAsset("texts/deep/Poem.txt", "明月");
  const auto first = Assets::LoadAsync<TextAsset>("Poem");
  const auto second = Assets::LoadAsync<TextAsset>("Poem");
  EXPECT_FALSE(first.IsDone());
  Step();
  const Handle<TextAsset> poem = first.Result();
  EXPECT_EQ(poem->Text(), "明月");

  first.Release();
  // The repeated release must not count against the hold of the second load, so the text outlives
  // the next frame and goes after the second load's own release.
  first.Release();
  Step();
  EXPECT_TRUE(poem);
  second.Release();
  Step();
  EXPECT_FALSE(poem);
}

TEST_F(AssetsTest, ReleaseInFlightStillWakesWaitersAndSparesAKeptAsset) {
  AddAsset("texts/Poem.txt", "x");
  const Handle<TextAsset> kept = Assets::Get<TextAsset>("Poem");
  const auto load = Assets::LoadAsync<TextAsset>("Poem");
  // The waiter is taken before the release, as a coroutine suspended on the load would be, and
  // must still receive the asset that the other handle keeps.
  const auto waiter = load.operator co_await();
  load.Release();
  Step(2);
  EXPECT_EQ(waiter.Result(), kept);
  EXPECT_TRUE(kept);
}

TEST_F(AssetsTest, UnknownAndEscapingAddressesFailQuietly) {
  // The file exists, so its absolute address cannot fail merely because nothing is there.
  std::ofstream(folder.Path() / "secret.txt") << "x";
  AddAsset("texts/Poem.txt", "x");
  const std::string outside = "../../" + folder.Path().filename().string() + "/secret.txt";
  for (const std::string& address :
       {std::string(), std::string("Nope"), outside, (folder.Path() / "secret.txt").string()}) {
    const auto load = Assets::LoadAsync<TextAsset>(address);
    Step();
    EXPECT_EQ(load.Status(), LoadStatus::Failed) << address;
  }
  EXPECT_TRUE(Assets::MissingAddresses().contains("Nope"));
}

TEST_F(AssetsTest, DamagedFilesAreLoggedAndGiveNothing) {
  AddAsset("art/Test/Bad.png", "no picture");
  AddAsset("sounds/SFX/Bad.wav", "no sound");
  EXPECT_FALSE(Sprite::FromAddress("Test/Bad"));
  // The address ends in .mp3 while the file is a .wav; the error counted below shows that the file
  // was found all the same.
  EXPECT_FALSE(AudioClip::FromAddress("SFX/Bad.mp3"));
  EXPECT_EQ(log.TakeErrors("Bad."), 2);
  // Bytes without a file give an empty handle too, here after the errors have been counted.
  EXPECT_FALSE(Texture::FromBytes("no picture"));
}

TEST_F(AssetsTest, HeldSceneAppearsOnActivationAndGoesWithItsUnload) {
  AddAsset("scenes/Garden.yaml", "children: [{name: Pond}]");
  std::vector<std::string> unloaded;
  Scene::OnUnloaded().Add([&](std::string name) { unloaded.push_back(name); });
  // With false as the last argument the load finishes but its objects stay out of the active scene
  // until Activate.
  const auto load = Scene::LoadAsync("Garden", LoadSceneMode::Additive, false);
  const Handle<Scene> scene = Finish(load);
  EXPECT_FALSE(SceneObject::FindActive("Pond"));
  scene->Activate();
  EXPECT_TRUE(SceneObject::FindActive("Pond"));

  Finish(Scene::UnloadAsync(load));
  EXPECT_FALSE(SceneObject::FindActive("Pond"));
  EXPECT_THAT(unloaded, testing::ElementsAre("Garden"));
  // Awaiting a scene that cannot be found throws, unlike a failed text load, which reports its
  // status.
  EXPECT_THROW(Finish(Scene::LoadAsync("Nope", LoadSceneMode::Single).operator co_await()), std::runtime_error);
}

TEST_F(AssetsTest, SingleSceneReplacesAllButWhatSurvives) {
  AddAsset("scenes/Garden.yaml", "children: [{name: Pond}]");
  const auto manager = SceneObject::Create("Manager");
  manager->survivesSceneLoads = true;
  const auto loose = SceneObject::Create("Loose");
  // An additive load leaves the loose object alone. The single load after it removes that object
  // and the earlier Garden, although both scenes have the same address, so the old handle empties
  // while the new scene has a root.
  const Handle<Scene> old = Finish(Scene::LoadAsync("Garden", LoadSceneMode::Additive));
  EXPECT_TRUE(loose);
  EXPECT_TRUE(Finish(Scene::LoadAsync("Garden", LoadSceneMode::Single))->Root());
  EXPECT_TRUE(manager);
  EXPECT_FALSE(loose);
  EXPECT_FALSE(old);
}

}  // namespace
}  // namespace Engine

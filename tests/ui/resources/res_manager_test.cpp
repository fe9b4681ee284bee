/*
 * Exercises the loading layer that tracks assets by key: shared loads, unloading, instances,
 * components and atlas sprites. The fixture adds two assets and logs each load and unload event as
 * "+key" or "-key", so a test can see how often the engine was really asked. Finish steps until a
 * task is done, while calling Result directly claims that the answer is already there. Many
 * unloads take effect after a further step, so handles are checked once time has moved on.
 */
#include "ui/resources/res_manager.h"

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/image.h"
#include "support/asset_test.h"
#include "ui/resources/load_sprite_helper.h"
#include "ui/resources/res_components.h"
#include "ui/resources/sprite_atlas_binding_manager.h"

namespace Tavix::ResManager {
namespace {

class ResManagerTest : public AssetTest {
 protected:
  ResManagerTest() {
    AddAsset("texts/Poem.txt", "明月");
    // Stored in a nested folder, yet found by its bare name "Speaker".
    AddAsset("screens/deep/Speaker.yaml", "AudioSource: {}");
    OnAssetLoaded().Add([this](std::string key, AssetHandle<>) { events.push_back("+" + key); });
    OnAssetUnloaded().Add([this](std::string key) { events.push_back("-" + key); });
  }

  std::vector<std::string> events;
  Handle<SceneObject> parent = SceneObject::Create("Parent");
};

TEST_F(ResManagerTest, CallersShareOneLoadThatOneUnloadReleases) {
  const auto first = LoadAssetAsync<TextAsset>("Poem");
  const auto second = LoadAssetAsync<TextAsset>("Poem");
  EXPECT_TRUE(IsLoading("Poem"));
  const Handle<TextAsset> poem = Finish(first);
  EXPECT_EQ(second.Result(), poem);

  // Asking for the wrong type gives an empty handle, and the text loaded under this key stays
  // usable.
  EXPECT_FALSE(LoadAssetAsync<Sprite>("Poem").Result()) << "another type must not disturb the load";
  Handle<TextAsset> atOnce;
  LoadAssetAsync<TextAsset>("Poem", [&](Handle<TextAsset> asset) { atOnce = asset; });
  Step();
  EXPECT_EQ(atOnce->Text(), "明月");

  Unload("Poem");
  // The first call already released the key for both callers. This one finds nothing and logs the
  // warning, without a second unload event.
  Unload("Poem");
  Step();
  EXPECT_FALSE(poem);
  EXPECT_THAT(events, testing::ElementsAre("+Poem", "-Poem"));
  EXPECT_EQ(log.TakeWarnings("Cannot Unload 'Poem': It is not loading or loaded."), 1);
}

TEST_F(ResManagerTest, AFailedLoadStaysEmptyUntilUnloaded) {
  EXPECT_FALSE(Finish(LoadAssetAsync<TextAsset>("Late")));
  AddAsset("texts/Late.txt", "x");
  // The failure is remembered, so adding the file is not enough; the key must be unloaded before a
  // load looks again.
  EXPECT_FALSE(LoadAssetAsync<TextAsset>("Late").Result());
  Unload("Late");
  EXPECT_TRUE(Finish(LoadAssetAsync<TextAsset>("Late")));
  EXPECT_THROW(Finish(InstantiateAsync("Nope", parent)), NullReferenceError);
  EXPECT_FALSE(IsInstantiated("Nope"));
}

TEST_F(ResManagerTest, UnloadInFlightWakesItsWaiterAndLeavesALaterLoadAlone) {
  const auto abandoned = LoadAssetAsync<TextAsset>("Poem");
  // The first load has not arrived yet. Its waiter must still be woken, and its late result must
  // not be taken for the load started next, hence a single "+Poem" after "-Poem".
  Unload("Poem");
  const auto later = LoadAssetAsync<TextAsset>("Poem");
  Step(2);
  EXPECT_TRUE(abandoned.IsDone());
  EXPECT_TRUE(later.Result());
  EXPECT_THAT(events, testing::ElementsAre("-Poem", "+Poem"));
}

TEST_F(ResManagerTest, InstancesAndTheirKeyEndTogether) {
  // Moves the parent off the origin to show that an instance keeps its own world position instead
  // of shifting with the parent.
  parent->Transform().SetAnchoredPosition({5, 0});
  const Handle<SceneObject> first = Finish(InstantiateAsync("Speaker", parent));
  const Handle<SceneObject> second = InstantiateAsync("Speaker", parent).Result();
  EXPECT_EQ(first->Parent(), parent);
  EXPECT_EQ(first->Transform().WorldPosition(), Vec2{});
  DestroyImmediate(first);
  EXPECT_EQ(InstantiatedCount("Speaker"), 1);
  // With the last instance gone, the count falls to zero and the key is released as well.
  DestroyImmediate(second);
  EXPECT_FALSE(IsLoaded("Speaker"));

  // From here on the key outlives its instances and has to be unloaded by hand, which also
  // destroys an instance still alive.
  SetAutoReleaseInstantiatedAssets(false);
  DestroyImmediate(Finish(InstantiateAsync("Speaker", parent)));
  EXPECT_TRUE(IsLoaded("Speaker"));
  const Handle<SceneObject> third = InstantiateAsync("Speaker", parent).Result();
  Unload("Speaker");
  Step();
  EXPECT_FALSE(third);
  EXPECT_EQ(log.TakeWarnings(), 0);
}

TEST_F(ResManagerTest, ComponentAndReferenceForms) {
  EXPECT_FALSE(Finish(LoadComponentAsync<Image>("Speaker")));
  // The same request throws now that the asset is loaded, whereas the first load above ended in an
  // empty handle.
  EXPECT_THROW(LoadComponentAsync<Image>("Speaker").Result(), std::runtime_error);
  EXPECT_THROW(InstantiateAsync<Image>("Speaker", {}, 0, parent).Result(), std::runtime_error);
  // The failed instantiation must not leave its object under the parent.
  EXPECT_EQ(parent->ChildCount(), 0);

  const Handle<AudioSource> prototype = LoadComponentAsync<AudioSource>("Speaker").Result();
  EXPECT_EQ(InstantiateAsync<AudioSource>("Speaker", {}, 0, parent).Result()->GetObject().Parent(), parent);
  Unload("Speaker");
  Step();
  EXPECT_FALSE(prototype);
  // The string form accepts a plain name, but a reference made from one is rejected.
  EXPECT_THROW(Unload(AssetReference{"Speaker"}), InvalidKeyError);
}

TEST_F(ResManagerTest, SpritesAreCachedUntilTheirAtlasIsUnloaded) {
  const Handle<Sprite> sprite = Finish(LoadSpriteHelper::LoadItemBGByQuality(cfg::TypeQuality::S));
  EXPECT_EQ(LoadSpriteAsync("CommonAtlas", "Daoju_Di_1_3").Result(), sprite);
  EXPECT_FALSE(LoadSpriteAsync("CommonAtlas", "Nope").Result());
  // A quality outside the known range gives no sprite instead of an error.
  EXPECT_FALSE(LoadSpriteHelper::LoadItemBGByQuality(cfg::TypeQuality{5}).Result());
  EXPECT_EQ(Finish(LoadSpriteHelper::LoadItemSuiPianyQuality(cfg::TypeQuality::SS))->Name(),
            "Huobi_Jianghun_Suipian_1_4");

  Unload("CommonAtlas");
  Step();
  EXPECT_FALSE(sprite);
  EXPECT_TRUE(Finish(LoadSpriteAsync("CommonAtlas", "Daoju_Di_1_3")));
}

TEST_F(ResManagerTest, AnImageShowsItsLatestSpriteWhateverIsLoadedOrUnloaded) {
  const Handle<Image> image = parent->AddComponent<Image>();
  // Loaded first so that the newer request below can be served at once, while the older one still
  // waits for its own atlas.
  Finish(LoadSpriteAtlasAsync("CommonAtlas"));
  LoadSpriteHelper::LoadSpriteByRes(image, "ItemsAtlas", "Huobi_Jianghun_Suipian_1_1");
  LoadSpriteHelper::SetItemBG(image, cfg::TypeQuality::A);
  // A sprite that is not in the atlas must leave the current one in place.
  EXPECT_FALSE(LoadSpriteHelper::LoadSpriteByRes(image, "CommonAtlas", "Nope").Result());
  EXPECT_FALSE(LoadSpriteHelper::SetItemBG(nullptr, cfg::TypeQuality::A));
  Unload("CommonAtlas");
  Step(2);
  EXPECT_EQ(image->SpriteName(), "Daoju_Di_1_2");
  // Shows that the older request did finish loading, so the image kept the newer sprite although
  // the other arrived later.
  EXPECT_TRUE(IsLoaded("ItemsAtlas"));
}

TEST_F(ResManagerTest, AnAtlasThatTheEngineAsksForBecomesATrackedLoad) {
  SpriteAtlasBindingManager::OnInitialized();
  // The result is dropped on purpose: asking for the sprite makes the engine request its atlas,
  // and the binding manager turns that into a load that IsLoaded can see.
  Sprite::FromAddress("CommonAtlas/Daoju_Di_1_1");
  Step();
  EXPECT_TRUE(IsLoaded("CommonAtlas"));
}

}  // namespace
}  // namespace Tavix::ResManager

/*
 * Checks the pools for scene objects and for plain objects: handing out, taking back, and what
 * happens when objects or pools go away in between. Scene objects are spawned from one prototype
 * onto a stage, and a tracer on the pool's own scene object reports how many exist and are in use.
 * Warnings in the log tell the different kinds of refused return apart.
 */
#include "framework/pool/object_pool_manager.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

class PoolTest : public EngineTest {
 protected:
  Handle<SceneObject> Spawn() { return pools->Spawn(prototype, stage); }
  // The template object is looked up by name, so a pool for the prototype must exist before this
  // is called.
  static Handle<ObjectPoolTracer> Tracer() {
    return SceneObject::FindActive("[Template] Spark")->GetComponent<ObjectPoolTracer>();
  }

  Handle<ObjectPoolManager> pools = ObjectPoolManager::Instance();
  Handle<SceneObject> prototype = SceneObject::Create("Spark");
  Handle<SceneObject> stage = SceneObject::Create("Stage");
};

TEST_F(PoolTest, HandsOutTheLongestIdleFirst) {
  Step();
  const auto a = Spawn();
  const auto b = Spawn();
  pools->Recycle(b);
  pools->Recycle(a);
  EXPECT_FALSE(a->IsActiveSelf());
  EXPECT_EQ(a->Parent()->Path(), "ObjectPoolManager/[Template] Spark");

  stage->Transform().SetLocalPosition({100, 0});
  // B was returned first and is handed out first. The stage is shifted by 100, so the check below
  // shows that the given position is in world space.
  EXPECT_EQ(pools->Spawn(prototype, {3, 4}, 90, stage), b);
  EXPECT_TRUE(b->IsActiveSelf());
  EXPECT_EQ(b->Parent(), stage);
  EXPECT_EQ(b->Transform().WorldPosition(), (Vec2{3, 4}));

  // Fills the pool up to 3 objects in total, counting the one in use, and does not add 3 more.
  pools->WarmPool(prototype, 3);
  EXPECT_EQ(Tracer()->TotalCount(), 3);
  EXPECT_EQ(Tracer()->UsedCount(), 1);
}

TEST_F(PoolTest, ForgetsDestroyedObjectsWhetherIdleOrHandedOut) {
  const std::array objects{Spawn(), Spawn(), Spawn()};
  pools->Recycle(objects[0]);
  pools->Recycle(objects[1]);
  Destroy(objects[0]);
  Destroy(objects[2]);
  // Both objects leave the pool's records here: one was idle, the other handed out. The remaining
  // idle one is what the next Spawn returns.
  Step();
  EXPECT_EQ(Tracer()->TotalCount(), 1);
  EXPECT_EQ(pools->SpawnedCount(), 0U);
  EXPECT_EQ(Spawn(), objects[1]);
}

TEST_F(PoolTest, RemovingAPoolSparesWhatIsHandedOut) {
  const std::array objects{Spawn(), Spawn(), Spawn()};
  pools->Recycle(objects[0]);
  pools->RemovePool(prototype);
  Step();
  // The idle object was destroyed with its pool, while those on the stage live on.
  EXPECT_FALSE(objects[0]);

  pools->Recycle(objects[1]);
  EXPECT_EQ(log.TakeWarnings("This object pool does not contain the item provided: Spark"), 1U);
  // The first attempt also removed the object from the records, so the second gets a different
  // warning. The object stays on the stage both times.
  pools->Recycle(objects[1]);
  EXPECT_EQ(log.TakeWarnings("No pool contains the object: Spark"), 1U);
  EXPECT_EQ(objects[1]->Parent(), stage);

  DestroyImmediate(objects[2]);
  EXPECT_EQ(pools->SpawnedCount(), 0U);
}

TEST_F(PoolTest, APlainObjectRecycledTwiceIsHandedOutOnceAndNotReset) {
  const auto item = pools->Spawn<int>();
  *item = 7;
  pools->Recycle(item);
  pools->Recycle(item);
  EXPECT_EQ(log.TakeWarnings("already"), 1U);
  EXPECT_EQ(*pools->Spawn<int>(), 7);
  // The pool keeps the factory it started with, so the 9 is not used. A value of 0 also shows that
  // the item holding 7 was not queued twice.
  EXPECT_EQ(*pools->Spawn<int>([] { return std::make_shared<int>(9); }), 0);

  pools->RemovePool<int>();
  pools->Recycle(item);
  EXPECT_EQ(log.TakeWarnings("No pool contains the object"), 1U);
}

}  // namespace
}  // namespace Tavix

// The pooled spawning facade: placement of the four spawn forms, despawning back under the pool, and the error lines
// without a pool or without the manager.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "engine/assets/SpawnPool.h"
#include "foundation/managers/Managers.h"
#include "foundation/modules/pool/Pool.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common::Modules::Pool;

namespace Tests {

// Drives the static Pool calls inside a headless app and compares where the copies end up and
// which errors are logged. The Pool calls are never handed a manager: each test first creates an
// MPool through Manager, and the calls have to find it by themselves. The recording base captures
// the log, so the tests can compare whole error lines and clear them between steps.
struct PoolFacadeTest : ::testing::Test, LogRecording {
  MPool& Manager(SpawnPool* pool) {
    auto& object = device.App().CreateObject("MPool");
    // Switched off before the component is added, so that the spawn pool is already set when
    // activation initializes the manager. With a null pool, this setup logs the two errors that
    // the last test expects.
    object.SetActive(false);
    auto& manager = object.AddComponent<MPool>();
    manager.SetSpawnPool(pool);
    object.SetActive(true);
    return manager;
  }
  HeadlessDevice device;
  std::shared_ptr<const Template> coin = std::make_shared<Template>("items/Coin", "Coin", TemplateNode{.name = "Coin"});
};

TEST_F(PoolFacadeTest, SpawnsArePlacedAsAskedAndDespawnedCopiesReturnUnderThePool) {
  auto& pool = device.App().CreateObject("Pool").AddComponent<SpawnPool>();
  pool.AddTemplate(coin, 1);
  Manager(&pool);
  auto& parent = device.App().CreateObject("Parent");
  // Away from the origin, so that world and local placement give different numbers: the local (0,
  // 1, 0) below becomes (10, 1, 0) in the world.
  parent.GetTransform().SetPosition(Vector3(10, 0, 0));

  Transform* plain = Pool::Spawn(coin);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->Owner().ActiveInHierarchy());
  // Position before parent means world coordinates: the copy stands at (1, 2, 3) although its
  // parent is at x = 10.
  Transform* placed = Pool::Spawn("Coin", Vector3(1, 2, 3), Quaternion(1, 0, 0, 0), parent.GetTransform());
  EXPECT_EQ(placed->Owner().Parent(), &parent);
  EXPECT_EQ(placed->Position(), Vector3(1, 2, 3));
  Transform* local = Pool::Spawn(coin, parent.GetTransform(), Vector3(0, 1, 0), Quaternion(1, 0, 0, 0));
  EXPECT_EQ(local->Owner().Parent(), &parent);
  EXPECT_EQ(local->LocalPosition(), Vector3(0, 1, 0));
  EXPECT_EQ(local->Position(), Vector3(10, 1, 0));

  Pool::Despawn(local->Owner());
  EXPECT_FALSE(local->Owner().ActiveSelf());
  EXPECT_EQ(local->Owner().Parent(), &pool.Owner());
  // A pointer comparison: the new spawn has to hand out the very copy that was despawned, moved
  // from under the pool to its new position.
  EXPECT_EQ(Pool::Spawn(coin, Vector3(5, 0, 0), Quaternion(1, 0, 0, 0)), local) << "the despawned copy is reused";
  EXPECT_EQ(local->Position(), Vector3(5, 0, 0));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolFacadeTest, WithoutAPoolTheManagerNeverRegistersAndEveryCallReportsIt) {
  Manager(nullptr);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"<b>[MPool]:</b> Spawn pool is not set!",
                                                "<b>[MPool]:</b> Initialization failed!"}));
  EXPECT_EQ(Kestrine::Common::ManagersCore::Managers::Resolve<MPool>(), nullptr);
  // Drops the two start-up errors, so that the two lines expected at the end come from Spawn and
  // Despawn alone.
  Logger::ClearRecorded();
  auto& stray = device.App().CreateObject("Stray");
  EXPECT_EQ(Pool::Spawn("Coin"), nullptr);
  Pool::Despawn(stray);
  EXPECT_TRUE(stray.ActiveSelf());
  EXPECT_EQ(Errors(), (std::vector<std::string>(2, "[Pool]: Action failed. MPool is not initialized.")));
}

}  // namespace Tests

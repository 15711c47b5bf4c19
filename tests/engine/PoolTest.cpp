// Named spawn pools: reuse of despawned copies, preloading and errors for copies of another pool.
#include <gtest/gtest.h>

#include "AssetTestTypes.h"
#include "LogRecording.h"
#include "engine/assets/SpawnPool.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace AssetTest;

namespace {

// The files are written first and the asset source is set before LoadScene, which needs both. The
// pool starts with two popups and one banner, three children in all; Toast is left out of its list
// for the test of unlisted templates.
struct Pools : ::testing::Test, AssetFixture {
  Pools() {
    Write("gui/Popup.json", R"({"name": "Popup", "components": [{"type": "Probe"}]})");
    Write("gui/Toast.json", R"({"name": "Toast"})");
    Write("gui/Banner.json", R"({"name": "Renamed in the file"})");
    Write("scenes/Main.json", R"({"children": [{"name": "Pool", "components": [{"type": "SpawnPool",
      "poolName": "GuiPool", "templates": [{"template": "gui/Popup", "preload": 2},
      {"template": "gui/Banner", "preload": 1}]}]}]})");
    Assets().UseForScenes(App());
    App().LoadScene("Main");
  }
};

TEST_F(Pools, PreloadedCopiesWaitInactiveAndDespawnedOnesAreHandedOutAgain) {
  auto* pool = SpawnPool::Find("GuiPool");
  ASSERT_NE(pool, nullptr);
  auto popup = Assets().LoadTemplate("gui/Popup");
  EXPECT_EQ(pool->FreeCount(*popup), 2);
  EXPECT_EQ(pool->Owner().ChildCount(), 3);
  EXPECT_FALSE(pool->Owner().Child(0).ActiveSelf());

  auto& parent = App().CreateObject("Canvas");
  // Giving a parent moves the copy out from under the pool and leaves one popup free; the next
  // Spawn takes that one too.
  auto& first = pool->Spawn("Popup", Vector3(3, 0, 0), Quaternion(1, 0, 0, 0), &parent);
  EXPECT_TRUE(first.ActiveInHierarchy());
  EXPECT_EQ(first.Parent(), &parent);
  EXPECT_EQ(first.GetTransform().Position(), Vector3(3, 0, 0));
  EXPECT_EQ(pool->FreeCount(*popup), 1);
  auto& second = pool->Spawn(popup);
  auto& third = pool->Spawn("gui/Popup");  // by path; the pool is empty, so a new copy
  EXPECT_EQ(pool->FreeCount(*popup), 0);
  EXPECT_NE(&third, &first);
  EXPECT_NE(&third, &second);

  // The copy goes back under the pool, inactive. It is now the only free popup, so the next Spawn
  // has to return this same address.
  pool->Despawn(third);
  EXPECT_FALSE(third.ActiveSelf());
  EXPECT_EQ(third.Parent(), &pool->Owner());
  EXPECT_EQ(&pool->Spawn("Popup"), &third) << "the despawned copy is reused";
  EXPECT_TRUE(third.ActiveSelf());
}

TEST_F(Pools, TemplatesNotListedAreAddedAndForeignCopiesAreRefused) {
  auto* pool = SpawnPool::Find("GuiPool");
  auto& toast = pool->Spawn("gui/Toast");
  EXPECT_EQ(toast.Name(), "Toast");
  // Recording starts after the spawn, so only the despawns below can add errors.
  Tests::LogRecording log;
  pool->Despawn(toast);
  pool->Despawn(toast);  // twice
  auto& stranger = App().CreateObject("Stranger");
  // The first despawn of the toast is valid. The second one and the stranger give one error each,
  // and the stranger stays active because a refused object is left untouched.
  pool->Despawn(stranger);
  EXPECT_EQ(log.Lines(LogType::Error).size(), 2u);
  EXPECT_TRUE(stranger.ActiveSelf());
  EXPECT_EQ(SpawnPool::Find("Nothing"), nullptr);
}

TEST_F(Pools, ATemplateAnswersToItsFileNameWhateverItsRootIsCalled) {
  auto* pool = SpawnPool::Find("GuiPool");
  auto banner = Assets().LoadTemplate("gui/Banner");
  // The template's file is called Banner while its root has another name. Both names find it: this
  // call uses up the preloaded copy, so the later Spawn by root name has to make a new one.
  auto& byFile = pool->Spawn("Banner");
  EXPECT_EQ(byFile.Name(), "Renamed in the file");
  EXPECT_EQ(pool->FreeCount(*banner), 0) << "the preloaded copy was handed out, not a template loaded anew";
  EXPECT_EQ(pool->Spawn("Renamed in the file").Name(), "Renamed in the file");
}

TEST_F(Pools, ACopyDestroyedElsewhereIsForgotten) {
  auto* pool = SpawnPool::Find("GuiPool");
  auto popup = Assets().LoadTemplate("gui/Popup");
  // Child 0 is one of the two preloaded popups. Once a frame has passed, the pool counts one free
  // copy instead of two.
  pool->Owner().Child(0).Destroy();
  device->Frame();
  EXPECT_EQ(pool->FreeCount(*popup), 1);
  pool->Spawn(popup);
  // The spawn before took the surviving copy, so this one must be new. Had the pool kept the
  // destroyed popup in its list, it would be handed out here.
  auto& fresh = pool->Spawn(popup);
  EXPECT_TRUE(fresh.ActiveSelf());
}

}  // namespace

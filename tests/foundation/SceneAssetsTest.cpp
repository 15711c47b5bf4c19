// Copies placed under a parent, the clean-up of copied materials, clips by index, asset singletons, the behaviours
// that end a finished particle effect, and the foundation types that templates name.
#include <gtest/gtest.h>

#include "../engine/AssetFolder.h"
#include "../engine/LogRecording.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SpawnPool.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/RegisterTypes.h"
#include "foundation/scene/AnimationExtensions.h"
#include "foundation/scene/AssetSingleton.h"
#include "foundation/scene/BaseSceneObject.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "foundation/utils/DespawnAfterPlay.h"
#include "foundation/utils/DestroyAfterPlay.h"

using namespace Engine;
using Kestrine::Common::Misc::DespawnAfterPlay;
using Kestrine::Common::Misc::DestroyAfterPlay;

namespace Tests {

// Exercises the scene helpers, the clip helpers and the asset-backed singletons in an app that
// reads its assets from a test folder. The fixture registers the types that templates refer to by
// name and then starts recording the log, which CountLines searches by the start of each message.
// Tests write small JSON assets, load or spawn them, and look at the resulting objects. The
// singleton tests must register their type and write its file before the first call to Instance,
// because the first call settles which values are used. The effect test lets time pass to see what
// happens once an effect has ended.
static int CountLines(const std::string& start) {
  int lines = 0;
  for (auto& message : Logger::Recorded()) lines += message.text.starts_with(start);
  return lines;
}

struct SceneAssets : ::testing::Test {
  AssetFolder assets;
  TypeRegistry& Registry() { return assets.App().Static<TypeRegistry>(); }
  SceneAssets() {
    // Runs first, so that the checks below add an engine type only if this call has not registered
    // it already.
    Foundation::RegisterTypes(assets.App());
    // The engine's own components, for copying; their fields do not matter here.
    if (!Registry().Find<RectTransform>()) Registry().Add<RectTransform>("Engine.RectTransform");
    if (!Registry().Find<ParticleEffect>()) Registry().Add<ParticleEffect>("Engine.ParticleEffect");
    Logger::SetRecording(true);
    // Lines logged while the types were registered must not count in the tests.
    Logger::ClearRecorded();
  }
};

TEST_F(SceneAssets, InstantiateInParentPlacesAnActiveCopyAndCanKeepTheOffsets) {
  auto& parent = assets.App().CreateObject("List");
  auto& original = assets.App().CreateObject("Card");
  auto& rect = original.AddComponent<RectTransform>();
  // Anchors at opposite corners stretch the rectangle with its parent, so the offsets act as
  // margins: 10 and 20 at the lower left, 5 and 6 at the upper right.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetOffsetMin({10, 20});
  rect.SetOffsetMax({-5, -6});
  // Neither the position nor the scale is a default, so the test can tell that the copy is reset
  // to 0 and 1 and does not inherit them.
  original.GetTransform().SetLocalPosition({3, 4, 0});
  original.GetTransform().SetLocalScale({2, 2, 2});
  original.SetActive(false);

  // The last argument asks for the original's rectangle offsets to be kept. Local position and
  // scale are reset all the same.
  auto& copy = SceneObjectExtensions::InstantiateInParent(original, parent, true);
  EXPECT_TRUE(copy.ActiveSelf()) << "an inactive original still gives an active copy";
  EXPECT_EQ(copy.Parent(), &parent);
  EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(0));
  EXPECT_EQ(copy.GetTransform().LocalScale(), Vector3(1));
  EXPECT_EQ(copy.GetComponent<RectTransform>()->OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(copy.GetComponent<RectTransform>()->OffsetMax(), Vector2(-5, -6));
  EXPECT_NE(SceneObjectExtensions::InstantiateInParent<RectTransform>(original, parent), nullptr);

  // An object without a rectangle has no offsets to keep: asking for them throws, while a plain
  // copy works.
  auto& plain = assets.App().CreateObject("Plain");
  EXPECT_THROW(SceneObjectExtensions::InstantiateInParent(plain, parent, true), std::bad_cast);
  EXPECT_NO_THROW(SceneObjectExtensions::InstantiateInParent(plain, parent, false));
}

TEST_F(SceneAssets, TemplatesPlaceFoundationBehavioursByTheirFullNames) {
  // The template is stored inactive, so the copy's active state has to come from the placing
  // helper. BaseSceneObject is registered without a namespace, unlike the other two types.
  assets.Write("gui/Spark.json", R"({"active": false, "components": [
      {"type": "Engine.ParticleEffect"}, {"type": "Kestrine.Common.Misc.DestroyAfterPlay"},
      {"type": "BaseSceneObject"}]})");
  auto& parent = assets.App().CreateObject("Canvas");
  auto spark = AssetDatabase::Current().LoadTemplate("gui/Spark");
  auto& copy = SceneObjectExtensions::InstantiateInParent(*spark, parent);
  EXPECT_TRUE(copy.ActiveSelf());
  EXPECT_NE(copy.GetComponent<DestroyAfterPlay>(), nullptr);
  EXPECT_NE(copy.GetComponent<BaseSceneObject>(), nullptr);
  EXPECT_THROW(SceneObjectExtensions::InstantiateInParent(*spark, parent, true), std::bad_cast) << "no rectangle";

  // Names that templates may use and that have to resolve, though this test places none of them.
  for (auto* name : {"Kestrine.Common.Misc.DespawnAfterPlay", "Kestrine.Common.ManagersCore.ManagersContainer",
                     "TriggerSceneObject", "Brannock.Utilities.MBWithLog"})
    EXPECT_NE(Registry().Find(std::string_view(name)), nullptr) << name;
  auto* manager = Registry().Find("Kestrine.Common.ManagersCore.Manager");
  ASSERT_NE(manager, nullptr);
  // Comparing registry entries shows that the base is itself registered and linked, not merely
  // known by name.
  EXPECT_EQ(Registry().BaseOf(*manager), Registry().Find("Brannock.Utilities.MBWithLog"));
}

TEST_F(SceneAssets, ClearingMaterialsDropsOnlyTheCopies) {
  auto named = [](const char* name) {
    Material material;
    material.SetName(name);
    return material;
  };
  auto& object = assets.App().CreateObject("Crate");
  auto& own = object.AddComponent<MeshRenderer>();
  // One original and one copy on the same renderer: only the name that ends in "(Instance)" goes.
  own.SetMaterials({named("Wood"), named("Wood (Instance)")});
  auto& child = object.CreateChild("Lid").AddComponent<MeshRenderer>();
  // The only material here is a copy, so clearing would leave the renderer empty. It ends up with
  // one nameless material instead.
  child.SetMaterials({named("Metal(Clone)")});

  SceneObjectExtensions::ClearMaterials(object);
  ASSERT_EQ(own.Materials().size(), 1u);
  EXPECT_EQ(own.GetMaterial().Name(), "Wood");
  ASSERT_EQ(child.Materials().size(), 1u) << "a renderer without materials keeps a plain one";
  EXPECT_EQ(child.GetMaterial().Name(), "");
  // A null material is accepted and does not count as a copy.
  EXPECT_FALSE(SceneObjectExtensions::checkMaterialIsCloneOrInstance(nullptr));

  SceneObjectExtensions::DestroyWithMaterials(object);
  EXPECT_TRUE(object.IsDestroyed());
}

TEST_F(SceneAssets, ComponentsInChildrenAndClipsByIndex) {
  auto& root = assets.App().CreateObject("Root");
  auto& hidden = root.CreateChild("Hidden");
  auto& animation = hidden.AddComponent<Animation>();
  // An inactive child is passed over by default, and the second lookup has to ask for it
  // explicitly.
  hidden.SetActive(false);
  EXPECT_EQ(SceneObjectExtensions::GetComponentInChildren<Animation>(root), nullptr);
  EXPECT_EQ(SceneObjectExtensions::GetComponentInChildren<Animation>(root, true), &animation);

  // The index follows the order of adding: Open is 0 and Close is 1.
  animation.AddClip(std::make_shared<AnimationClip>(AnimationClip{.name = "Open", .length = 1}));
  animation.AddClip(std::make_shared<AnimationClip>(AnimationClip{.name = "Close", .length = 1}));
  EXPECT_EQ(AnimationExtensions::GetClipByIndex(animation, 1)->Name(), "Close");
  EXPECT_EQ(AnimationExtensions::GetClipByIndex(animation, 2), nullptr) << "the count itself is past the end";
  EXPECT_EQ(AnimationExtensions::GetClipByIndex(animation, -1), nullptr);

  AnimationExtensions::PlayClipByIndex(animation, 0);
  EXPECT_TRUE(AnimationExtensions::IsPlayingByIndex(animation, 0));
  AnimationExtensions::PlayClipByIndex(animation, 1, PlayMode::StopAll);
  EXPECT_FALSE(AnimationExtensions::IsPlayingByIndex(animation, 0)) << "playing one stops the other";
  auto& close = *animation.StateAt(1);
  // The state is held by reference, so the times set and read below are those of the clip being
  // played.
  close.SetTime(0.4f);
  // Asking for a clip that is already playing must leave its time alone. The 0.4 set above would
  // otherwise drop to 0.
  AnimationExtensions::PlayClipByIndex(animation, 1);
  EXPECT_FLOAT_EQ(close.Time(), 0.4f) << "a playing clip is not rewound";
  // The time now equals the clip's length of 1, so the clip counts as ended and the next play
  // starts again from 0.
  close.SetTime(1);
  EXPECT_FALSE(AnimationExtensions::IsPlayingByIndex(animation, 1)) << "a clip that does not loop ends";
  AnimationExtensions::PlayClipByIndex(animation, 1);
  EXPECT_FLOAT_EQ(close.Time(), 0);
  // The same index gives null from GetClipByIndex but throws here, so a caller that is unsure has
  // to look the clip up first.
  EXPECT_THROW(AnimationExtensions::PlayClipByIndex(animation, 2), std::out_of_range);
}

TEST_F(SceneAssets, CachedAccessorsLookAgainForAnAbsentComponent) {
  auto& object = assets.App().CreateObject("Screen");
  auto& screen = object.AddComponent<BaseSceneObject>();
  // An empty lookup must not be remembered, or the components added next would never be found.
  EXPECT_EQ(screen.ThisAnimator(), nullptr);
  EXPECT_EQ(screen.ThisRectTransform(), nullptr);
  auto& animator = object.AddComponent<Animator>();
  auto& rect = object.AddComponent<RectTransform>();
  EXPECT_EQ(screen.ThisAnimator(), &animator);
  EXPECT_EQ(screen.ThisRectTransform(), &rect);
  object.DestroyComponent(animator);
  // The accessor found this animator a moment ago, so a kept pointer has to be checked before it
  // is returned again.
  EXPECT_EQ(screen.ThisAnimator(), nullptr) << "a destroyed component is not handed out";
}

TEST_F(SceneAssets, AnAnimatorBesideASceneObjectBaseKeepsItsWarningsToItself) {
  auto controller = std::make_shared<AnimatorController>();
  // The state names a clip that does not exist, which is what triggers the warning.
  controller->layers.push_back({.states = {{.name = "Open", .clip = "Missing"}}});
  LogRecording log;
  auto& plain = assets.App().CreateObject("Plain");
  plain.AddComponent<Animator>().SetController(controller);
  EXPECT_EQ(log.Lines(LogType::Warning).size(), 1u) << "a state without its clip is reported";
  // Removes the warning of the plain object, so that the empty list below speaks for the second
  // object alone.
  log.ClearRecorded();
  auto& screen = assets.App().CreateObject("Screen");
  auto& animator = screen.AddComponent<Animator>();
  // Added before the controller is set, because the warning is raised while setting it and the
  // base has to be present by then.
  screen.AddComponent<BaseSceneObject>();
  animator.SetController(controller);
  EXPECT_TRUE(log.Lines(LogType::Warning).empty());
}

// Tells a default instance from a loaded one. OnCreate runs only when no asset was found, so
// `created` is 1 for a default and 0 for a loaded instance. The counter is not registered as a
// field, so an asset has no way to set it.
struct Foldouts final : AssetSingleton<Foldouts> {
  std::vector<std::string> unfolded;
  int created = 0;

 protected:
  void OnCreate() override {
    unfolded = {"root"};
    ++created;
  }
};

TEST_F(SceneAssets, AnAssetSingletonWithoutItsAssetWarnsOnceAndKeepsOneDefault) {
  // Registered by each test that uses the type, since every fixture has an app of its own.
  Registry().Add<Foldouts>("Tests.Foldouts").Field("unfolded", &Foldouts::unfolded);
  auto& first = Foldouts::Instance();
  EXPECT_EQ(&Foldouts::Instance(), &first);
  EXPECT_EQ(first.unfolded, std::vector<std::string>{"root"});
  EXPECT_EQ(first.created, 1);
  // Several calls to Instance have been made by now, but only the one that created the default
  // warns.
  EXPECT_EQ(CountLines("No instance of Foldouts found, using default values"), 1);
}

TEST_F(SceneAssets, AnAssetSingletonIsLoadedFromTheAssetNamedAfterItsClass) {
  Registry().Add<Foldouts>("Tests.Foldouts").Field("unfolded", &Foldouts::unfolded);
  // The file is named after the bare class, without the "Tests." of the registered name.
  assets.Write("Foldouts.json", R"({"unfolded": ["root", "Levels"]})");
  EXPECT_EQ(Foldouts::Instance().unfolded, (std::vector<std::string>{"root", "Levels"}));
  EXPECT_EQ(Foldouts::Instance().created, 0);
  EXPECT_EQ(CountLines("No instance of"), 0);
}

/// Two singletons whose files cannot be read as them: one is broken, one holds another type.
struct BrokenFoldouts final : AssetSingleton<BrokenFoldouts> {
  // The default sits in the initializer, as there is no OnCreate here. It differs from the "root"
  // in the files, so a partly read file would show.
  std::vector<std::string> unfolded{"default"};
};
struct ForeignFoldouts final : AssetSingleton<ForeignFoldouts> {
  std::vector<std::string> unfolded{"default"};
};

TEST_F(SceneAssets, AnAssetSingletonWhoseFileCannotBeReadAsItsTypeFallsBackToTheDefault) {
  Registry().Add<BrokenFoldouts>("Tests.BrokenFoldouts").Field("unfolded", &BrokenFoldouts::unfolded);
  Registry().Add<ForeignFoldouts>("Tests.ForeignFoldouts").Field("unfolded", &ForeignFoldouts::unfolded);
  // Cut off before its closing brackets. The readable "root" must not reach the instance.
  assets.Write("BrokenFoldouts.json", R"({"unfolded": ["root")");
  assets.Write("ForeignFoldouts.json", R"({"type": "Tests.Foldouts", "unfolded": ["root"]})");
  EXPECT_EQ(BrokenFoldouts::Instance().unfolded, std::vector<std::string>{"default"});
  EXPECT_EQ(ForeignFoldouts::Instance().unfolded, std::vector<std::string>{"default"});
  EXPECT_EQ(CountLines("No instance of BrokenFoldouts found, using default values"), 1);
  EXPECT_EQ(CountLines("No instance of ForeignFoldouts found, using default values"), 1);
}

TEST_F(SceneAssets, AFinishedEffectIsDestroyedOrReturnedToTheDefaultPool) {
  auto& burst = assets.App().CreateObject("Burst");
  burst.AddComponent<ParticleEffect>();  // one cycle of a second, then it is no longer alive
  burst.AddComponent<DestroyAfterPlay>();
  // Turns false once the object is gone, so it can still be asked after the object has been freed,
  // which the plain reference `burst` cannot.
  Ref<SceneObject> destroyed(burst);

  assets.Write("fx/Spark.json", R"({"components": [{"type": "Engine.ParticleEffect"},
      {"type": "Kestrine.Common.Misc.DespawnAfterPlay"}]})");
  auto spark = AssetDatabase::Current().LoadTemplate("fx/Spark");
  auto& pool = assets.App().CreateObject("Pools").AddComponent<SpawnPool>();
  // DespawnAfterPlay finds its pool by name, so this pool has to carry the default one.
  pool.SetPoolName(DespawnAfterPlay::DefaultPoolName);
  auto& copy = pool.Spawn(spark);

  // Half of the one-second cycle: both effects are still alive and neither behaviour may act. The
  // further 0.6 brings the total to 1.1, past the end.
  assets.device->Play(0.5);
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(pool.IsSpawned(copy));
  assets.device->Play(0.6);
  EXPECT_FALSE(destroyed);
  EXPECT_FALSE(copy.ActiveSelf());
  // The copy is inactive and counted as free again, so it was returned to the pool and not
  // destroyed.
  EXPECT_EQ(pool.FreeCount(*spark), 1);

  // Takes the default name away from the only pool, so the next effect to finish has nowhere to
  // go.
  pool.SetPoolName("Other");
  auto& stray = assets.App().CreateObject("Stray");
  stray.AddComponent<ParticleEffect>();
  stray.AddComponent<DespawnAfterPlay>();
  // The effect ends after one second and frames keep running after that, so a single line also
  // shows that the warning is not repeated every frame.
  assets.device->Play(1.2);
  EXPECT_EQ(CountLines("[DespawnAfterPlay]: no spawn pool \"Pool\" for Stray"), 1);
  EXPECT_TRUE(stray.ActiveSelf()) << "without a pool the object stays";
}

}  // namespace Tests

// The registries' singleton: one already placed in a scene is used as it is, and none is handed out once one has
// been destroyed.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "foundation/core/Singleton.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace Tests {

// Follows one singleton class through its three situations: placed in a scene beforehand, created
// on first use, and destroyed. Instance looks for a placed object first, and otherwise makes one,
// named after the class, in the persistent scene. Once its instance has been destroyed, it returns
// null instead of making another.
struct Registry final : Skarnel::Utilities::Singleton<Registry> {};

TEST(Singleton, APlacedInstanceIsFoundAndStaysInItsSceneOtherwiseOneIsMadeToLast) {
  for (bool placed : {true, false}) {
    SCOPED_TRACE(placed ? "placed" : "made");
    // Built anew in each pass, so the instance of the placed case cannot be found in the second
    // one.
    HeadlessDevice device;
    Registry* placedOne = placed ? &device.App().CreateObject("Placed").AddComponent<Registry>() : nullptr;
    auto* instance = Registry::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(Registry::Instance(), instance);
    if (placed) {
      EXPECT_EQ(instance, placedOne);
      EXPECT_EQ(&instance->Owner().GetScene(), &device.App().ActiveScene()) << "a found one is not made persistent";
      EXPECT_EQ(device.App().PersistentScene().Find("Registry"), nullptr) << "and no second one is made";
    } else {
      EXPECT_EQ(&instance->Owner().GetScene(), &device.App().PersistentScene());
      EXPECT_EQ(instance->Owner().Name(), "Registry");
    }
  }
}

TEST(Singleton, AfterItsInstanceIsDestroyedEachUseWarnsAndYieldsNothing) {
  HeadlessDevice device;
  LogRecording log;
  // This first call makes the instance, and the frame that follows carries out its destruction.
  Registry::Instance()->Owner().Destroy();
  device.Frame();
  EXPECT_EQ(Registry::Instance(), nullptr);
  EXPECT_EQ(Registry::Instance(), nullptr);
  // Two calls give two lines: the warning is repeated at each use.
  EXPECT_EQ(log.CountStartingWith("[Singleton] Instance 'Tests.Registry' already destroyed. Returning null."), 2);
  EXPECT_EQ(device.App().PersistentScene().Find("Registry"), nullptr) << "no new one is made";
}

}  // namespace Tests

// A listed system class carries the markers of the base class it is listed with.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "ecs/systems/BaseSystem.h"
#include "ecs/systems/SystemClasses.h"
#include "ecs/systems/SystemsContainer.h"
#include "engine/core/Log.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Skarnel::Core;

namespace Tests {

// Two concrete locks are listed with an abstract base, and the tests look at what they take over
// from that base's markers: order, tags, automatic registration and required systems. The listing
// comes first, then the automatic registration makes the systems, and only then are the created
// instances examined. The abstract class gives its markers without ever being created itself.
struct CSLock : BaseSystem {
  virtual int Pins() const = 0;
};
struct CSRedLock final : CSLock {
  int Pins() const override { return 3; }
};
struct CSBlueLock final : CSLock {
  int Pins() const override { return 5; }
};
struct CSKey final : BaseSystem {};

TEST(SystemMarkers, ASubclassCarriesTheMarkersOfItsListedBase) {
  HeadlessDevice device;
  LogRecording log;
  // Listed ahead of its base, so the markers of the two cannot be joined from what is known at
  // this call alone.
  SystemClasses::Add<CSRedLock, CSLock>({.Tags = {"red", "locks"}, .ExecutionOrder = SystemExecutionOrder(-80)});
  SystemClasses::Add<CSLock>({.RegisterAutomatically = true,
                              .Tags = {"locks", "puzzle"},
                              .RequireAnotherSystems = {typeid(CSKey)},
                              .ExecutionOrder = SystemExecutionOrder(10)});
  SystemClasses::Add<CSBlueLock, CSLock>();
  SystemClasses::Add<CSKey>();

  EXPECT_EQ(SystemClasses::Markers(typeid(CSRedLock)).ExecutionOrder, 150) << "its own order wins";
  EXPECT_EQ(SystemClasses::Markers(typeid(CSBlueLock)).ExecutionOrder, 210);
  SystemsContainer::RegisterAutomatically();
  auto* container = SystemsContainer::Instance();
  auto* red = container->Find(typeid(CSRedLock));
  ASSERT_NE(red, nullptr) << "registered automatically through its base";
  ASSERT_NE(container->Find(typeid(CSBlueLock)), nullptr);
  EXPECT_FALSE(container->CheckIfSystemCataloged(typeid(CSLock))) << "an abstract class is not created";
  // The key is listed without automatic registration, so it stays absent, and that absence sets
  // off the messages counted below.
  EXPECT_FALSE(container->CheckIfSystemCataloged(typeid(CSKey)));
  // Its own tags come first and the base's follow; "locks" stands in both lists and appears once.
  EXPECT_EQ(red->Tags(), (std::vector<std::string>{"red", "locks", "puzzle"}));

  device.Frame();
  int missing = 0;
  for (auto& message : Logger::Recorded())
    missing += message.text.find(
                   "Missing required system! EntitySystem = Tests.CSRedLock; requiredSystem = "
                   "Tests.CSKey") != std::string::npos;
  EXPECT_EQ(missing, 2) << "after its initialisation and at its start";

  // Neither lock lists this tag itself. Both are disabled because they have it from their base.
  Systems::DisableSystemsWithTag("puzzle");
  EXPECT_FALSE(red->Enabled());
  EXPECT_FALSE(container->CheckIfSystemEnabled(typeid(CSBlueLock)));
}

}  // namespace Tests

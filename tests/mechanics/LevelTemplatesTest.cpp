// The level templates load against the registered types and place a playable level.
#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "foundation/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "game/data/LevelData.h"
#include "mechanics/RegisterTypes.h"
#include "mechanics/elevator/CElevator.h"
#include "mechanics/tutorial/CTutorial.h"
#include "platform/headless/HeadlessDevice.h"

namespace Tests {

using namespace Engine;
using namespace Zelmora::Tarnwick::Scripts::Components;

struct LevelTemplates : ::testing::Test {
  HeadlessDevice device;
  LevelTemplates() {
    Engine::RegisterTypes(device.App().Static<TypeRegistry>());
    Foundation::RegisterTypes(device.App());
    Game::RegisterTypes(device.App());
    Mechanics::RegisterTypes(device.App());
  }
};

TEST_F(LevelTemplates, TheFirstLevelHasItsElevatorHintAndCallButton) {
  auto level = AssetDatabase::Current().LoadTemplate("Levels/1");
  auto& placed = AssetDatabase::Current().Instantiate(*level);
  EXPECT_NE(placed.GetComponent<Zelmora::Tarnwick::DataContainers::LevelData>(), nullptr);
  auto* elevator = placed.GetComponentInChildren<CElevator>();
  ASSERT_NE(elevator, nullptr);
  ASSERT_TRUE(elevator->leftDoor && elevator->rightDoor);
  EXPECT_FLOAT_EQ(elevator->leftDoor->GetTransform().Position().x, -1);
  auto* hint = placed.GetComponentInChildren<CTutorial>();
  ASSERT_NE(hint, nullptr);
  EXPECT_NE(hint->GetTutorial(), nullptr);
  EXPECT_NE(placed.Find("CallPanel/CallButton"), nullptr);
}

}  // namespace Tests

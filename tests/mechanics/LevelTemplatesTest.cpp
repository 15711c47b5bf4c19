// The level templates load against the registered types and place a playable level.
#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/graphics/WorldText.h"
#include "foundation/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "game/configs/CoreConfig.h"
#include "game/data/LevelData.h"
#include "mechanics/RegisterTypes.h"
#include "mechanics/elevator/CElevator.h"
#include "mechanics/tutorial/CTutorial.h"
#include "platform/headless/HeadlessDevice.h"

namespace Tests {

using namespace Engine;
using namespace Zelmora::Tarnwick::Scripts::Components;

// Gives each test a fresh headless device on which the engine, foundation, game and mechanics
// types are registered, so that the shipped assets can be loaded through the current
// AssetDatabase. The tests compare configuration values, look for the parts of a placed level,
// place each listed template in turn and inspect the draw list of a rendered frame.
struct LevelTemplates : ::testing::Test {
  HeadlessDevice device;
  LevelTemplates() {
    Engine::RegisterTypes(device.App().Static<TypeRegistry>());
    Foundation::RegisterTypes(device.App());
    Game::RegisterTypes(device.App());
    Mechanics::RegisterTypes(device.App());
  }
};

TEST_F(LevelTemplates, TheShippedCoreConfigurationHoldsTheRewardsAndTheItems) {
  auto core = AssetDatabase::Current().LoadConfig<Zelmora::Tarnwick::Configs::CoreConfig>("config/CoreConfig");
  // Compares length, order and values, so a change to the shipped rewards has to be repeated here.
  EXPECT_EQ(core->levelRewards, (std::vector<int>{25, 25, 25, 30, 30, 30, 40, 40, 40, 50}));
  EXPECT_TRUE(core->ShowRestartOnGameScreen());
  EXPECT_FLOAT_EQ(core->WinScreenDelay(), 0.75f);
}

TEST_F(LevelTemplates, TheFirstLevelHasItsElevatorHintAndCallButton) {
  auto level = AssetDatabase::Current().LoadTemplate("Levels/1");
  // No frame is run after this, so the checks below see the level just as it was placed.
  auto& placed = AssetDatabase::Current().Instantiate(*level);
  EXPECT_NE(placed.GetComponent<Zelmora::Tarnwick::DataContainers::LevelData>(), nullptr);
  auto* elevator = placed.GetComponentInChildren<CElevator>();
  ASSERT_NE(elevator, nullptr);
  // Stops the test here if a door is missing, because the next line dereferences the left one.
  ASSERT_TRUE(elevator->leftDoor && elevator->rightDoor);
  EXPECT_FLOAT_EQ(elevator->leftDoor->GetTransform().Position().x, -1);
  auto* hint = placed.GetComponentInChildren<CTutorial>();
  ASSERT_NE(hint, nullptr);
  EXPECT_NE(hint->GetTutorial(), nullptr);
  EXPECT_NE(placed.Find("CallPanel/CallButton"), nullptr);
}

TEST_F(LevelTemplates, EveryLevelAndItemPlacesWithoutAProblem) {
  // The recording is static state of the Logger, not of this fixture: it is cleared before use and
  // switched off again at the end.
  Logger::SetRecording(true);
  Logger::ClearRecorded();
  std::vector<std::string> paths;
  // Twelve levels and five items, each item with a "UI" twin such as "items/BoltUI", make 22
  // templates. A new level or item is covered only once it is added here.
  for (int level = 1; level <= 12; ++level) paths.push_back("Levels/" + std::to_string(level));
  for (const char* item : {"Button", "Weight", "Bolt", "Screwdriver", "ScrewdriverTwo"}) {
    paths.push_back(std::string("items/") + item);
    paths.push_back(std::string("items/") + item + "UI");
  }
  for (auto& path : paths) {
    SCOPED_TRACE(path);
    auto& placed = AssetDatabase::Current().Instantiate(*AssetDatabase::Current().LoadTemplate(path));
    // One frame runs with the template in place and another after Destroy, so messages from
    // updating and from removal are recorded too.
    device.Frame();
    placed.Destroy();
    device.Frame();
  }
  // Each recorded message fails the test, whatever it says.
  for (auto& message : Logger::Recorded()) ADD_FAILURE() << message.text;
  Logger::SetRecording(false);
}

TEST_F(LevelTemplates, KeyDigitsAreDrawnAsGlyphsInTheWorldPass) {
  auto& camera = device.App().CreateObject("Camera");
  auto& view = camera.AddComponent<Camera>();
  // Size is half the view's height: 20 world units over 1920 pixels give the 96 pixels per unit
  // used below.
  view.SetOrthographicSize(10);
  view.SetMain(true);
  AssetDatabase::Current().Instantiate(*AssetDatabase::Current().LoadTemplate("Levels/7"));
  device.Frame();
  // The list belongs to the frame just run, so the level has to be placed before that frame.
  auto& list = device.App().Static<DrawListBuilder>().Last();
  ASSERT_FALSE(list.passes.empty());
  int digits = 0;
  for (auto& item : list.passes[0].items)
    if (item.kind == DrawKind::Glyph && item.source.find("Keypad/Key") != std::string::npos) {
      ++digits;
      // 0.56 units at 96 pixels each come to 53.76 pixels, give or take half a pixel.
      EXPECT_NEAR(item.fontSize, 0.56f * 96, 0.5f) << "rasterised at the pixels a world unit covers";
      EXPECT_GT(item.corners[0].z, 10.0f) << "in front of the keypad, in world units";
    }
  // One glyph for each of nine keys; a digit missing or drawn twice changes the count.
  EXPECT_EQ(digits, 9);
}

}  // namespace Tests

// The shipped configuration assets read with the values of the game's design, and a broken one is refused with its
// file's name.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/TypeRegistry.h"
#include "game/RegisterTypes.h"
#include "game/configs/CollectionConfig.h"
#include "game/configs/CoreConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/SoundsConfig.h"
#include "game/configs/VibrationsConfig.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Zelmora::Tarnwick::Configs;

namespace Tests {

struct ConfigAssets : ::testing::Test {
  Engine::HeadlessDevice device;
  // Members are initialised in the order they are declared, so this binds to the database that is
  // current once the device exists. Keep it below device.
  Engine::AssetDatabase& assets = Engine::AssetDatabase::Current();
  ConfigAssets() { Game::RegisterTypes(device.App()); }
};

// The shipped core configuration names the items' templates, which only the mechanics' tests can load.
TEST_F(ConfigAssets, ShippedValues) {
  auto levels = assets.LoadConfig<LevelsConfig>("config/LevelsConfig");
  EXPECT_EQ(levels->levels, 12);
  EXPECT_EQ(levels->whenAllLevelsCompletedChoose, LevelsConfig::OnAllCompletedChoose::LoopInterval);
  EXPECT_EQ(levels->interval.x, 2);
  // Level indices start at 0, so 11 is the last of the 12 levels and the loop leaves out levels 0
  // and 1.
  EXPECT_EQ(levels->interval.y, 11);

  auto sounds = assets.LoadConfig<SoundsConfig>("config/SoundsConfig");
  ASSERT_NE(sounds->sounds.Find(SoundTypes::UIButtonClick), nullptr);
  EXPECT_EQ(sounds->sounds.Find(SoundTypes::UIButtonClick)->clip, "sounds/click.wav");
  EXPECT_EQ(sounds->music.Find(MusicTypes::DefaultMusic), nullptr);
  EXPECT_EQ(assets.LoadConfig<VibrationsConfig>("config/VibrationsConfig")->vibrations.Count(), 3u);

  auto page = assets.LoadConfig<CollectionConfig>("config/CollectionPage1");
  EXPECT_EQ(page->skinItemConfigs.size(), 6u);
  // The argument is the number of skins already owned on the page: 1 gives the price of the second
  // skin.
  EXPECT_EQ(page->GetSkinItemPrice(1), 50);
  EXPECT_EQ(page->GetSkinItemPrice(6), 200);
  EXPECT_EQ(page->GetSkinItemPrice(60), 200) << "the last price repeats";
}

TEST_F(ConfigAssets, WhatAnEditorWouldClampIsClampedAndWhatItRequiresIsRefused) {
  // The folder must be called assets, because the error check at the end looks for
  // "assets/config/..." in the message.
  auto folder = device.DataFolder() / "assets";
  std::filesystem::create_directories(folder / "config");
  auto write = [&](const char* name, const char* text) { std::ofstream(folder / "config" / name) << text; };
  write("Interval.json", R"({"levels": 5, "whenAllLevelsCompletedChoose": "LoopAll", "interval": {"x": -1, "y": 9}})");
  write("NoRewards.json", R"({"levelRewards": []})");
  write("Backwards.json",
        R"({"levels": 5, "whenAllLevelsCompletedChoose": "LoopInterval", "interval": {"x": 3, "y": 1}})");
  write("NoPrices.json", R"({"skinItemConfigs": [{"weight": 1}], "skinPrices": []})");
  write("RateUs.json", R"({"levelRewards": [1], "rateUsFrequency": 0})");
  write("NoWeight.json", R"({"skinItemConfigs": [{"weight": 0}, {"weight": 0}], "skinPrices": [10]})");
  write("NegativeWeight.json", R"({"skinItemConfigs": [{"weight": 4}, {"weight": -3}], "skinPrices": [10]})");
  // A database of its own over the written files. It shares the registered types with the device's
  // database but not its folder.
  Engine::AssetDatabase own(Engine::TypeRegistry::Current(), folder);

  auto interval = own.LoadConfig<LevelsConfig>("config/Interval");
  // With 5 levels the valid indices are 0 to 4, so -1 becomes 0 and 9 becomes 4. The interval is
  // clamped although this asset loops over all levels and does not use it.
  EXPECT_EQ(interval->interval.x, 0);
  EXPECT_EQ(interval->interval.y, 4);
  EXPECT_EQ(own.LoadConfig<CoreConfig>("config/RateUs")->rateUsFrequency, 1);
  // Backwards has both ends inside 0 to 4, so clamping cannot mend it and the order itself is
  // refused. In NegativeWeight the sum 4 - 3 = 1 is positive, so a check of the total alone would
  // let it through.
  for (std::string refused : {"NoRewards", "Backwards", "NoPrices", "NoWeight", "NegativeWeight"}) {
    std::string path = "config/" + refused;
    try {
      if (refused == "Backwards")
        own.LoadConfig<LevelsConfig>(path);
      else if (refused == "NoPrices" || refused.ends_with("Weight"))
        own.LoadConfig<CollectionConfig>(path);
      else
        own.LoadConfig<CoreConfig>(path);
      // Reached only when the load has returned without throwing. An exception of another type
      // than AssetError is not caught below and fails the test too.
      ADD_FAILURE() << refused << " was accepted";
    } catch (const Engine::AssetError& error) {
      EXPECT_NE(std::string(error.what()).find("assets/" + path + ".json"), std::string::npos) << error.what();
    }
  }
}

}  // namespace Tests

// The player's data: first-start defaults, stored values read back, and stored data that never keeps the game from
// starting.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/data/MData.h"

using namespace Zelmora::Tarnwick::AppManagers;

namespace Tests {

TEST(Data, FirstStartWritesEveryScalarButNoList) {
  GameFixture game;
  game.Start();
  auto& data = game.Get<MData>();
  EXPECT_EQ(game.store->GetInt("SoundEnabled"), 1);
  EXPECT_EQ(game.store->GetInt("Level"), 0);
  EXPECT_EQ(game.store->GetInt("SelectedSkinId"), 0);
  // The lists are not written on a first start, yet the data already holds their defaults: three
  // upgrades at level 0 and three skins with the first unlocked.
  EXPECT_FALSE(game.store->HasKey("UpgradeLevels"));
  EXPECT_FALSE(game.store->HasKey("SkinItemsData"));
  EXPECT_EQ(data.UpgradeLevels.Items(), (std::vector<int>{0, 0, 0}));
  ASSERT_EQ(data.SkinItemsData.Count(), 3);
  EXPECT_TRUE(data.SkinItemsData[0].IsUnlocked);
  EXPECT_FALSE(data.SkinItemsData[1].IsUnlocked);
  EXPECT_EQ(game.CountProblems(), 0);
}

TEST(Data, ANewStartKeepsLevelCoinsSettingsUpgradesAndSkins) {
  auto store = std::make_shared<Engine::MemoryPreferencesStore>();
  {
    GameFixture game(store);
    game.Start();
    auto& data = game.Get<MData>();
    data.Level = 3;
    data.Money = 120;
    data.SoundEnabled = false;
    data.UpgradeLevels.Set(0, 1);
    data.OnUpgrade.Execute();
    // The id is enough: it is the index of the entry to unlock, here the last of the three, and
    // entry 1 must stay locked.
    auto item = std::make_shared<CollectionItem>();
    item->Id = 2;
    data.OnItemUnlocked.Execute(item);
  }
  EXPECT_EQ(store->GetString("UpgradeLevels"), "[1,0,0]");
  EXPECT_EQ(store->GetString("SkinItemsData"), R"([{"IsUnlocked":true},{"IsUnlocked":false},{"IsUnlocked":true}])");
  EXPECT_EQ(store->GetInt("SoundEnabled"), 0) << "booleans are stored as integers";
  // A second game on the same store, started after the first has ended, so its values can only
  // have come from what was stored.
  GameFixture again(store);
  again.Start();
  auto& data = again.Get<MData>();
  EXPECT_EQ(data.Level.Value(), 3);
  EXPECT_EQ(data.Money.Value(), 120);
  EXPECT_FALSE(data.SoundEnabled.Value());
  EXPECT_EQ(data.UpgradeLevels.Items(), (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(data.SkinItemsData[2].IsUnlocked);
}

TEST(Data, StoredDataNeverKeepsTheGameFromStarting) {
  GameFixture game;
  // One level is stored where three are expected: the 4 is kept and the other two are filled with
  // 0.
  game.store->SetString("UpgradeLevels", "[4]");  // too short: extended
  game.store->SetString("SkinItemsData", R"([{"IsUnlocked":true},{"IsUnlocked":true},{"IsUnlocked":false},)"
                                         R"({"IsUnlocked":true}])");  // too long: kept
  game.store->SetInt("Level", -4);
  game.store->SetInt("SelectedSkinId", 17);
  game.store->SetString("Money", "lots");
  // 2 to the power of 40 fits no 32-bit int. The value is cut to the largest int, unlike the
  // negative level above, which is dropped.
  game.store->SetInt("RoundsPlayed", 1LL << 40);
  game.Start();
  auto& data = game.Get<MData>();
  EXPECT_EQ(data.UpgradeLevels.Items(), (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(data.SkinItemsData.Count(), 4);
  EXPECT_TRUE(data.SkinItemsData[3].IsUnlocked);
  EXPECT_EQ(data.Level.Value(), 0) << "a negative level reads as absent";
  EXPECT_EQ(data.SelectedSkinId.Value(), 0) << "a skin that is not configured reads as absent";
  EXPECT_EQ(data.Money.Value(), 0) << "a value of the wrong type reads as absent";
  EXPECT_EQ(data.RoundsPlayed.Value(), 2147483647);
  // These repairs are made without logging a problem, in contrast to text of the wrong shape in
  // the next test.
  EXPECT_EQ(game.CountProblems(), 0);
}

TEST(Data, TextOfTheWrongShapeGivesTheDefaultForThatKeyAlone) {
  // Levels that no int holds, or that index no price, are of the wrong shape too, and so is a list nested deeper
  // than a copy of it could recurse.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  // The large numbers are chosen for what a careless cast would do: 4294967296 is 2 to the power
  // of 32 and would become level 0 unnoticed, and 18446744073709551615 would become -1. The list
  // needs one element type, hence c_str() for the nested text.
  for (std::string text : {"[1,", "{\"a\":1}", "[\"x\"]", "null", "", "[1e20]", "[2.5]", "[4294967296]",
                           "[18446744073709551615]", "[-1]", "[true]", deep.c_str()}) {
    GameFixture game;
    game.store->SetString("UpgradeLevels", text);
    // A valid list beside the broken one. If one failure made the game drop the rest of the stored
    // data, skin 1 would come back locked.
    game.store->SetString("SkinItemsData", R"([{"IsUnlocked":true},{"IsUnlocked":true}])");
    game.Start();
    auto& data = game.Get<MData>();
    EXPECT_EQ(data.UpgradeLevels.Items(), (std::vector<int>{0, 0, 0})) << text;
    EXPECT_TRUE(data.SkinItemsData[1].IsUnlocked) << "the other list is read: " << text;
    // One error that names the key is expected for each text, so the player's data is not replaced
    // by defaults without a trace.
    EXPECT_EQ(game.CountLogs("[DataManager]: couldn't get correct data for serializable from key \"UpgradeLevels\"",
                             Engine::LogType::Error),
              1)
        << text;
  }
}

}  // namespace Tests

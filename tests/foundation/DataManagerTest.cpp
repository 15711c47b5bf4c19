// The store's encodings and the bindings of reactive properties to keys.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "engine/services/MemoryPreferencesStore.h"
#include "foundation/data/DataManagerJson.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common::Modules::Data;

namespace Tests {

struct MSave final : DataManager<MSave> {
  ReactiveProperty<bool> Sound;
  ReactiveProperty<bool> Tutorial;
  ReactiveProperty<int> Level;
  using DataManager::GetDateTimeFromPrefs;
  using DataManager::GetSerializedFromPrefs;
  using DataManager::SetDateTimeToPrefs;
  using DataManager::SetSerializableToPrefs;
  Task<> ManagerInitialization() override {
    BindBoolRP(Sound, "SoundEnabled", true, false);
    BindBoolRP(Tutorial, "TutorialCompleted", false, false);
    BindIntRP(Level, "Level", 0, false);
    return CompletedTask();
  }
};

/// Counts the saves to persistent storage.
struct CountingStore final : MemoryPreferencesStore {
  int flushes = 0;
  bool Flush() override { return ++flushes; }
};

struct DataManagerTest : ::testing::Test {
  HeadlessDevice device;
  std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
  DataManagerTest() { device.App().Provide<PreferencesStore>(store); }
  MSave& Create() { return device.App().CreateObject("MSave").AddComponent<MSave>(); }
};

TEST_F(DataManagerTest, BindingsWriteTheirStartingValueBackAndEveryChange) {
  store->SetInt("TutorialCompleted", 5);
  auto& data = Create();
  EXPECT_EQ(store->GetInt("SoundEnabled"), 1) << "an absent key holds the default right after binding";
  EXPECT_TRUE(data.Tutorial.Value());
  EXPECT_EQ(store->GetInt("TutorialCompleted"), 1) << "any non-zero integer reads true and is rewritten as 1";
  data.Level = 4;
  EXPECT_EQ(store->GetInt("Level"), 4);
  EXPECT_EQ(store->flushes, 0) << "no save on change";
  data.ResetData();
  EXPECT_FALSE(store->HasKey("Level"));
  EXPECT_EQ(data.Level.Value(), 4);
}

TEST_F(DataManagerTest, ObjectsAndDateTimes) {
  auto& data = Create();
  store->SetString("Upgrades", "[1,2]");
  EXPECT_EQ(data.GetSerializedFromPrefs<std::vector<int>>("Upgrades", {}), (std::vector<int>{1, 2}));
  {
    LogRecording log;
    store->SetString("Empty", "");
    EXPECT_EQ(data.GetSerializedFromPrefs<std::vector<int>>("Empty", {7}), (std::vector<int>{7}));
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"[DataManager]: couldn't get correct data for serializable from key \"Empty\""});
  }
  data.SetSerializableToPrefs("List", std::vector<int>{3});
  EXPECT_EQ(store->GetString("List"), "[3]");

  store->SetString("When", "-1");
  DateTime fallback{5, DateTimeKind::Utc};
  EXPECT_EQ(data.GetDateTimeFromPrefs("When", fallback), fallback);
  auto now = DateTime::Now();
  data.SetDateTimeToPrefs("When", now);
  EXPECT_EQ(data.GetDateTimeFromPrefs("When", fallback), now);
}

}  // namespace Tests

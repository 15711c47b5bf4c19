// The store's encodings and the bindings of reactive properties to keys.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "../engine/LogRecording.h"
#include "engine/services/MemoryPreferencesStore.h"
#include "foundation/data/DataManagerJson.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common::Modules::Data;

namespace Tests {

// The using lines make the base's preference helpers callable from the tests. The bindings are in
// place as soon as Create() returns, since tests read bound values with no frame in between.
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
  // Counts first and returns the new count as a bool, so it reports success from the first call
  // on.
  bool Flush() override { return ++flushes; }
};

struct DataManagerTest : ::testing::Test {
  HeadlessDevice device;
  std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
  // The store must be provided before Create(), because MSave reads and writes it while binding.
  // The test keeps a reference to the same store to look at the raw values.
  DataManagerTest() { device.App().Provide<PreferencesStore>(store); }
  MSave& Create() { return device.App().CreateObject("MSave").AddComponent<MSave>(); }
};

TEST_F(DataManagerTest, BindingsWriteTheirStartingValueBackAndEveryChange) {
  // Written before Create() so that binding finds an existing value: 5 reads as true and goes back
  // as 1.
  store->SetInt("TutorialCompleted", 5);
  auto& data = Create();
  EXPECT_EQ(store->GetInt("SoundEnabled"), 1) << "an absent key holds the default right after binding";
  EXPECT_TRUE(data.Tutorial.Value());
  EXPECT_EQ(store->GetInt("TutorialCompleted"), 1) << "any non-zero integer reads true and is rewritten as 1";
  data.Level = 4;
  EXPECT_EQ(store->GetInt("Level"), 4);
  EXPECT_EQ(store->flushes, 0) << "no save on change";
  // Deletes the stored keys but leaves the properties alone, so Level still gives 4 while the
  // store has no such key.
  data.ResetData();
  EXPECT_FALSE(store->HasKey("Level"));
  EXPECT_EQ(data.Level.Value(), 4);
}

TEST_F(DataManagerTest, ObjectsAndDateTimes) {
  auto& data = Create();
  store->SetString("Upgrades", "[1,2]");
  EXPECT_EQ(data.GetSerializedFromPrefs<std::vector<int>>("Upgrades", {}), (std::vector<int>{1, 2}));
  {
    // Records only within this block, around the one read that must log.
    LogRecording log;
    store->SetString("Empty", "");
    // The key exists but holds an empty string, which counts as unreadable: the caller's fallback
    // {7} comes back and one line is logged.
    EXPECT_EQ(data.GetSerializedFromPrefs<std::vector<int>>("Empty", {7}), (std::vector<int>{7}));
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"[DataManager]: couldn't get correct data for serializable from key \"Empty\""});
  }
  data.SetSerializableToPrefs("List", std::vector<int>{3});
  EXPECT_EQ(store->GetString("List"), "[3]");

  // A stored -1 is read as no date at all and gives the fallback, although it parses as a number.
  store->SetString("When", "-1");
  DateTime fallback{5, DateTimeKind::Utc};
  EXPECT_EQ(data.GetDateTimeFromPrefs("When", fallback), fallback);
  auto now = DateTime::Now();
  data.SetDateTimeToPrefs("When", now);
  EXPECT_EQ(data.GetDateTimeFromPrefs("When", fallback), now);
}

/// Runs under zones with summer time, and puts the process's zone back afterwards.
struct SummerTimeZone : DataManagerTest {
  SummerTimeZone() {
    // Copies the text, since later setenv calls may invalidate the pointer from getenv. An unset
    // variable leaves saved empty, which the destructor needs to tell it from one set to an empty
    // string.
    if (const char* zone = std::getenv("TZ")) saved = zone;
  }
  static void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    // Makes the C library take up the changed variable; the destructor needs the same call after
    // restoring it.
    tzset();
  }
  ~SummerTimeZone() override {
    if (saved) {
      setenv("TZ", saved->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  /// Ticks of a wall-clock time, counted from the start of year 1.
  static std::int64_t Ticks(int year, unsigned month, unsigned day, int hour, int minute) {
    using namespace std::chrono;
    auto days = sys_days{std::chrono::year{year} / month / day}.time_since_epoch().count();
    // The day count starts at 1970 and is negative before it; the added constant moves the start
    // to year 1. For 1 January of year 1, days is -719162, the product is -621'355'968'000'000'000
    // and the result is 0.
    return 621'355'968'000'000'000 + ((days * 24 + hour) * 60 + minute) * std::int64_t{600'000'000};
  }
  std::optional<std::string> saved;
};

TEST_F(SummerTimeZone, ALocalDateTimeIsStoredAsItsUniversalInstantAndReadBackAsLocal) {
  auto& data = Create();
  constexpr std::int64_t Hour = 36'000'000'000;
  constexpr std::int64_t LastTickOfAMinute = 599'999'999;
  struct Case {
    const char* zone;
    std::int64_t local;
    std::int64_t offset;  // the zone's offset at that local time
  };
  for (auto [zone, local, offset] : std::vector<Case>{
           {"Europe/Berlin", Ticks(2026, 3, 29, 1, 30), Hour},      // the last winter hour before the clocks go forward
           {"Europe/Berlin", Ticks(2026, 3, 29, 3, 30), 2 * Hour},  // the first summer hour
           {"Europe/Berlin", Ticks(2026, 7, 1, 12, 0), 2 * Hour},   //
           {"Europe/Berlin", Ticks(2026, 10, 25, 1, 30), 2 * Hour},  // the last summer hour before the clocks go back
           {"Europe/Berlin", Ticks(2026, 10, 25, 3, 30), Hour},      //
           // Local mean time: before year 1 in universal.
           {"Europe/Berlin", Ticks(1, 1, 1, 0, 0), 3208 * std::int64_t{10'000'000}},
           // The last tick of year 9999 west of universal time: its instant lies after year 9999.
           {"America/New_York", Ticks(9999, 12, 31, 23, 59) + LastTickOfAMinute, -5 * Hour},
       }) {
    // Storing and reading back both convert between local and universal time, so the zone must be
    // set before either and stay the same for both.
    UseZone(zone);
    data.SetDateTimeToPrefs("When", {local, DateTimeKind::Local});
    std::int64_t packed = std::stoll(store->GetString("When").value());
    std::int64_t utc = local - offset;
    // The top two bits hold the kind, 2 for local, and the low 62 bits the universal ticks. A
    // local time of 0 with an offset of 3208 seconds gives -32'080'000'000, and adding 2 to the
    // power of 62 wraps it into those bits. The kind sets the sign bit, so the stored number is
    // negative.
    EXPECT_EQ(packed, (utc < 0 ? utc + (std::int64_t{1} << 62) : utc) | (std::int64_t{2} << 62))
        << zone << " " << local;
    // The fallback is a default DateTime, so a match with both ticks and kind shows that the
    // stored value was really decoded.
    EXPECT_EQ(data.GetDateTimeFromPrefs("When", {}), (DateTime{local, DateTimeKind::Local})) << zone << " " << local;
  }
}

}  // namespace Tests

// The file-backed preferences: whole saves that survive a failure or a crash at any file operation, recovery from the
// backup, saving within a second, on pause and on quit, and one game per data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "LogRecording.h"
#include "engine/core/Log.h"
#include "engine/services/FilePreferencesStore.h"
#include "engine/services/MemoryPreferencesStore.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

/// Real files, except that operation number `failAt` fails; cut short, it does half its work and every later
/// operation fails too, as if the machine had stopped.
class FaultyFiles final : public PreferencesFileSystem {
 public:
  // Operations are numbered from 0, so -1 never matches and nothing fails.
  int failAt = -1;
  bool cutShort = false;
  // Counts the operations begun so far. The test sets it back to 0 just before the save it
  // studies, so that reads made while opening the store do not shift the numbering.
  int count = 0;

  std::optional<std::string> Read(const std::filesystem::path& file) override {
    Step([] {});
    return _disk->Read(file);
  }
  void WriteSynced(const std::filesystem::path& file, std::string_view data) override {
    // When this is the failing operation, half the data reaches the disk before the throw: 40
    // bytes would leave a file of 20. Otherwise Step returns quietly and the full write follows.
    Step([&] { _disk->WriteSynced(file, data.substr(0, data.size() / 2)); });
    _disk->WriteSynced(file, data);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Step([] {});
    _disk->Rename(from, to);
  }
  void Remove(const std::filesystem::path& file) override {
    Step([] {});
    _disk->Remove(file);
  }
  void SyncFolder(const std::filesystem::path& folder) override {
    Step([] {});
    _disk->SyncFolder(folder);
  }

 private:
  template <class Partial>
  void Step(Partial partial) {
    // Checked before counting, so nothing after the stop reaches the disk or raises the count.
    if (_dead) throw std::runtime_error("the machine stopped");
    // The count moves on even when the operation fails, so after a plain failure a second attempt
    // runs past failAt and succeeds.
    if (count++ != failAt) return;
    partial();
    if (cutShort) _dead = true;
    throw std::runtime_error(cutShort ? "cut short" : "failed");
  }
  std::shared_ptr<PreferencesFileSystem> _disk = PreferencesFileSystem::Disk();
  bool _dead = false;
};

// A path of its own for each test. The process id keeps parallel runs apart, the counter keeps
// folders within one run apart, and leftovers under the same name are removed first. The directory
// itself is not created here.
struct Folder {
  std::filesystem::path path;
  Folder() {
    static int counter = 0;
    path = std::filesystem::temp_directory_path() /
           ("tarnwick-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  // A file that does not exist reads as an empty string.
  std::string Text(const char* name) const {
    std::ifstream stream(path / name);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
  }
};

// One snapshot of all three settings, compared as a whole so that a mix of old and new values
// equals neither. An empty optional means the key is absent, as Volume is in the old values.
struct Values {
  std::optional<std::int64_t> level;
  std::optional<std::string> language;
  std::optional<double> volume;
  bool operator==(const Values&) const = default;
  static Values Of(const PreferencesStore& store) {
    return {store.GetInt("Level"), store.GetString("SaveLanguage"), store.GetFloat("Volume")};
  }
};

int ErrorsLogged() { return static_cast<int>(Tests::LogRecording::Lines(LogType::Error).size()); }

struct Preferences : ::testing::Test, Tests::LogRecording {};

TEST_F(Preferences, WhenAnyOperationOfASaveFailsOrIsCutShortTheNextStartReadsOldOrNewValuesWhole) {
  const Values oldValues{3, "English", std::nullopt}, newValues{4, "Russian", 0.5};
  int operationsOfASave = 0;
  for (bool cutShort : {false, true}) {
    // Each round fails one operation later than the round before, and the loop ends with the first
    // save that succeeds because failAt was not reached. If a save took four operations, rounds 0
    // to 3 would fail and round 4 would end the loop.
    for (int n = 0;; ++n) {
      SCOPED_TRACE((cutShort ? "cut short at operation " : "failed at operation ") + std::to_string(n));
      Folder folder;
      {
        FilePreferencesStore store(folder.path);
        store.SetInt("Level", 2);
        store.Flush();
        store.SetInt("Level", 3);
        store.SetString("SaveLanguage", "English");
        store.Flush();  // the backup now holds the first save
      }
      auto files = std::make_shared<FaultyFiles>();
      Logger::ClearRecorded();
      {
        // Opened on the faulty files while failAt is still -1, so loading works normally. Leaving
        // this block destroys the store, which frees the folder for the next one and gives an
        // unsaved change its last chance to be written.
        FilePreferencesStore store(folder.path, files);
        store.SetInt("Level", 4);
        store.SetString("SaveLanguage", "Russian");
        store.SetFloat("Volume", 0.5);
        files->count = 0;
        files->failAt = n;
        files->cutShort = cutShort;
        bool saved = store.Flush();
        if (saved) {
          operationsOfASave = files->count;
          EXPECT_EQ(ErrorsLogged(), 0);
        } else {
          EXPECT_GE(ErrorsLogged(), 1) << "a failure is reported";
        }
        if (saved) break;
      }
      FilePreferencesStore next(folder.path);
      auto seen = Values::Of(next);
      EXPECT_TRUE(seen == oldValues || seen == newValues) << "level " << seen.level.value_or(-1);
      // After a plain failure the files work again, so the retry must have stored the new values.
      // After a cut the retry fails as well, and either whole set is acceptable.
      if (!cutShort) {
        EXPECT_EQ(seen, newValues) << "the failed save was tried again";
      }
    }
  }
  // Guards the loop itself: if saves stopped going through the given file system, no failure would
  // be tested and the count would stay at 0.
  EXPECT_GE(operationsOfASave, 4);
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
  Folder folder;
  {
    FilePreferencesStore store(folder.path);
    store.SetInt("Level", 5);
    store.Flush();
    store.SetInt("Level", 6);
    store.Flush();
  }
  EXPECT_NE(folder.Text("preferences.json").find("\"Level\": 6"), std::string::npos) << "stored as a number";
  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // the next store opens. The earlier store is already gone and cannot write over it.
  std::ofstream(folder.path / "preferences.json") << "{\"Level\": 6,";
  FilePreferencesStore store(folder.path);
  // The backup holds the save before the last one, so the value falls back from 6 to 5.
  EXPECT_EQ(store.GetInt("Level"), 5);
  EXPECT_EQ(folder.Text("preferences.json.damaged"), "{\"Level\": 6,");
  EXPECT_EQ(ErrorsLogged(), 1);
  // Nothing has been set since loading, yet this writes the recovered values back to the main
  // file.
  EXPECT_TRUE(store.Flush());
  EXPECT_NE(folder.Text("preferences.json").find("\"Level\": 5"), std::string::npos);

  store.DeleteAll();
  // The backup has to go too, or the deleted values could return from it at a later start.
  EXPECT_FALSE(std::filesystem::exists(folder.path / "preferences.json.bak"));
  EXPECT_FALSE(store.HasKey("Level"));
}

TEST_F(Preferences, AWholeNumberPastTheStoresIntegersReadsAsTheirLimit) {
  Folder folder;
  std::filesystem::create_directories(folder.path);
  // Level and Lives are exactly the largest and smallest 64-bit signed integers and are kept as
  // they are. Money is one past the largest and Coins is the largest unsigned value, which would
  // turn into -1 if its bits were merely reinterpreted.
  std::ofstream(folder.path / "preferences.json")
      << R"({"Level": 9223372036854775807, "Money": 9223372036854775808, "Coins": 18446744073709551615,)"
      << R"( "Lives": -9223372036854775808})";
  FilePreferencesStore store(folder.path);
  EXPECT_EQ(store.GetInt("Level"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(store.GetInt("Money"), std::numeric_limits<std::int64_t>::max()) << "not wrapped to a negative";
  EXPECT_EQ(store.GetInt("Coins"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(store.GetInt("Lives"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(Preferences, ASecondGameOnTheSameFolderIsRefused) {
  Folder folder;
  {
    FilePreferencesStore first(folder.path);
    // The claim on the folder lasts as long as the first store lives; once the block ends, the
    // same folder can be opened again.
    EXPECT_THROW(FilePreferencesStore second(folder.path), std::runtime_error);
  }
  EXPECT_NO_THROW(FilePreferencesStore again(folder.path));
}

TEST_F(Preferences, ChangesAreSavedWithinASecondOnPauseAndOnQuit) {
  Folder folder;
  ApplicationSettings settings;
  settings.dataFolder = folder.path;
  {
    HeadlessDevice device(settings);
    auto& store = FilePreferencesStore::Install(device.App());
    EXPECT_EQ(&device.App().Get<PreferencesStore>(), &store);
    store.SetInt("Level", 7);
    // Half a second after the change it is still unsaved; with the next 0.6 the total is 1.1, past
    // the one-second limit.
    device.Play(0.5);
    EXPECT_TRUE(store.HasUnsavedChanges());
    device.Play(0.6);
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_NE(folder.Text("preferences.json").find("7"), std::string::npos);

    store.SetString("SaveLanguage", "Russian");
    // No frame is played between this and the check, so the save must be finished when SetPaused
    // returns.
    device.App().SetPaused(true);
    EXPECT_NE(folder.Text("preferences.json").find("Russian"), std::string::npos);
    // Left unsaved on purpose: only the end of the block, which destroys the device, can write it.
    store.SetFloat("Volume", 0.25);
  }
  FilePreferencesStore next(folder.path);
  EXPECT_EQ(next.GetFloat("Volume"), 0.25) << "saved on quit";
}

TEST(MemoryPreferences, KeepsTypesApart) {
  MemoryPreferencesStore store;
  store.SetInt("a", 2);
  store.SetString("b", "x");
  // A whole number can be read as a float, but nothing is converted between numbers and text: the
  // wrong type gives the same empty result as a missing key.
  EXPECT_EQ(store.GetFloat("a"), 2.0);
  EXPECT_EQ(store.GetString("a"), std::nullopt);
  EXPECT_EQ(store.GetInt("b"), std::nullopt);
  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
}

}  // namespace

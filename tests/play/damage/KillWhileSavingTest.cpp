// The real game in a process of its own, killed with SIGKILL at random moments while it saves: every next start over
// the same data folder opens the lobby with a state that the game held, and no coins are gone without their skin.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "../SeededRun.h"
#include "SaveReport.h"
#include "engine/assets/AssetDatabase.h"
#include "game/RegisterTypes.h"
#include "game/configs/CollectionConfig.h"
#include "platform/headless/HeadlessDevice.h"

extern char** environ;

namespace Play::Damage {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

/// What a saved state is worth in coins: its balance and the price that was paid for each of its unlocked skins, at
/// the shipped prices. A purchase moves coins into skins; only a reward adds to it.
class Worth {
 public:
  Worth() {
    Engine::HeadlessDevice device;
    Game::RegisterTypes(device.App());
    auto& assets = Engine::AssetDatabase::Current();
    for (int page = 1; fs::exists(assets.Folder() / ("config/CollectionPage" + std::to_string(page) + ".json")); ++page)
      _pages.push_back(*assets.LoadConfig<Zelmora::Tarnwick::Configs::CollectionConfig>("config/CollectionPage" +
                                                                                        std::to_string(page)));
  }

  long long Of(const Json& state) const {
    auto unlocked = Unlocked(state);
    long long worth = state.value("Money", 0LL);
    std::size_t first = 0;
    for (std::size_t page = 0; page < _pages.size(); ++page) {
      const auto size = _pages[page].skinItemConfigs.size();
      int count = 0;
      for (auto id : unlocked) count += id >= first && id < first + size;
      const int free = page == 0 ? 1 : 0;  // new data owns the first skin
      for (int bought = free; bought < count; ++bought) worth += _pages[page].GetSkinItemPrice(bought);
      first += size;
    }
    return worth;
  }

  /// The ids of the unlocked skins, as the game reads them: the first alone when nothing is stored.
  static std::vector<std::size_t> Unlocked(const Json& state) {
    if (!state.contains("SkinItemsData")) return {0};
    std::vector<std::size_t> ids;
    auto items = Json::parse(state["SkinItemsData"].get<std::string>());
    for (std::size_t id = 0; id < items.size(); ++id)
      if (items[id].value("IsUnlocked", false)) ids.push_back(id);
    return ids;
  }

 private:
  std::vector<Zelmora::Tarnwick::Configs::CollectionConfig> _pages;
};

/// One run of the saving game, started without a shell; its report is read as it comes.
class SavingGame {
 public:
  SavingGame(const fs::path& folder, std::uint64_t seed, const fs::path& output) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], SaveReportDescriptor);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const std::string program = TARNWICK_SAVING_GAME, seedText = std::to_string(seed);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()),
                            const_cast<char*>(seedText.c_str()), nullptr};
    // The game's own temporary folders go below the test's, which a kill would otherwise leave behind.
    const auto temporary = "TMPDIR=" + (folder.parent_path() / "tmp").string();
    fs::create_directories(folder.parent_path() / "tmp");
    std::vector<char*> env{const_cast<char*>(temporary.c_str())};
    for (char** entry = environ; *entry; ++entry)
      if (std::string_view(*entry).substr(0, 7) != "TMPDIR=") env.push_back(*entry);
    env.push_back(nullptr);
    const int failed = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    _report = ends[0];
    if (failed != 0) {
      ::close(_report);
      throw std::runtime_error("cannot start " + program);
    }
  }
  ~SavingGame() {
    Kill();
    ::close(_report);
  }

  /// The next line of the report, or nullopt once the game has ended and all it wrote is read. A game that says
  /// nothing for two minutes has hung: that fails the test and the game is killed.
  std::optional<SaveReportLine> Next() {
    for (;;) {
      if (auto end = _buffer.find('\n'); end != std::string::npos) {
        auto line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return ParseReportLine(line);
      }
      pollfd waiting{_report, POLLIN, 0};
      if (::poll(&waiting, 1, 120'000) == 0) {
        ADD_FAILURE() << "the game said nothing for two minutes";
        Kill();
        return std::nullopt;
      }
      char chunk[4096];
      const auto got = ::read(_report, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return std::nullopt;
      _buffer.append(chunk, static_cast<std::size_t>(got));
    }
  }
  /// The payload of the next line, which must be of that kind.
  Json Expect(const std::string& kind) {
    auto line = Next();
    if (!line || line->kind != kind) {
      ADD_FAILURE() << "expected \"" << kind << "\", got \"" << (line ? line->kind + " " + line->payload : "the end")
                    << '"';
      return Json();
    }
    return Json::parse(line->payload);
  }

  void Kill() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    Reap();
  }
  /// Waits for the game to end; true when it was killed by the test.
  bool Reap() {
    if (_pid > 0) {
      while (::waitpid(_pid, &_status, 0) < 0 && errno == EINTR) {
      }
      _pid = -1;
    }
    return WIFSIGNALED(_status) && WTERMSIG(_status) == SIGKILL;
  }

 private:
  pid_t _pid = -1;
  int _report = -1;
  int _status = 0;
  std::string _buffer;
};

std::string Tail(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto all = text.str();
  return all.size() > 3000 ? all.substr(all.size() - 3000) : all;
}

/// The lobby shows the level, the coins and the skins of the state the store read.
void ExpectHolds(const Json& lobby, const Json& loaded) {
  EXPECT_EQ(lobby.value("Level", -1), std::max(0, loaded.value("Level", 0))) << loaded.dump();
  EXPECT_EQ(lobby.value("Money", -1), loaded.value("Money", 0)) << loaded.dump();
  EXPECT_EQ(lobby.value("Unlocked", std::vector<std::size_t>{}), Worth::Unlocked(loaded)) << loaded.dump();
}

TEST(Damage, KillsWhileSavingLeaveAStateTheGameHeld) {
  const auto seed = RunSeed("Damage.Kills");
  SCOPED_TRACE(SeedNote(seed));
  const int kills = static_cast<int>(RunSize(6, 200));
  std::mt19937_64 random(seed);
  const Worth worth;
  const auto root = fs::temp_directory_path() / ("tarnwick-kills-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const auto output = root / "game.log";

  std::vector<Json> held{Json::object()};  // what the next start may find: nothing, at first
  double saveTime = 0.002;                 // seconds from a save's start to its rename, as measured
  int duringSave = 0, afterSave = 0, saves = 0;
  for (int run = 0; run <= kills; ++run) {
    SCOPED_TRACE("start " + std::to_string(run) + " of the game (its output: " + output.string() + ")");
    SavingGame game(root / "data", random(), output);
    const auto loaded = game.Expect("loaded");
    ASSERT_NE(std::find(held.begin(), held.end(), loaded), held.end())
        << "the store read a state that the game never held: " << loaded.dump() << "\n"
        << Tail(output);
    const bool last = run == kills;  // the last start only shows what the last kill left
    const int killAt = last ? 0 : std::uniform_int_distribution<int>(1, 4)(random);
    Json state = loaded;
    std::optional<Json> pending;
    Clock::time_point began;
    int count = 0;
    bool lobby = false;
    while (auto line = game.Next()) {
      if (line->kind == "lobby") {
        ExpectHolds(Json::parse(line->payload), loaded);
        lobby = true;
        if (last) game.Kill();
      } else if (line->kind == "saving") {
        auto saving = Json::parse(line->payload);
        EXPECT_GE(worth.Of(saving), worth.Of(state))
            << "coins are gone without their skin:\n " << state.dump() << "\n " << saving.dump();
        pending = std::move(saving);
        began = Clock::now();
        if (++count == killAt) {
          // Anywhere from the start of this save to a little past its usual end.
          const double delay = std::uniform_real_distribution<double>(0, 1.5 * saveTime)(random);
          std::this_thread::sleep_for(std::chrono::duration<double>(delay));
          game.Kill();
        }
      } else if (line->kind == "saved" && pending) {
        saveTime = 0.8 * saveTime + 0.2 * std::chrono::duration<double>(Clock::now() - began).count();
        state = std::move(*pending);
        pending.reset();
        ++saves;
      } else if (line->kind == "problem") {
        ADD_FAILURE() << line->payload;
      }
    }
    EXPECT_TRUE(lobby || (!last && count >= killAt)) << "the lobby never opened\n" << Tail(output);
    if (last) break;
    ASSERT_TRUE(game.Reap()) << "the game ended before its save number " << killAt << "\n" << Tail(output);
    held = {state};
    if (pending) held.push_back(*pending);
    ++(pending ? duringSave : afterSave);
  }
  std::cout << kills << " kills: " << duringSave << " during a save, " << afterSave << " after it; " << saves
            << " saves completed, " << saveTime * 1000 << " ms a save\n";
  fs::remove_all(root);
}

}  // namespace
}  // namespace Play::Damage

// The built game in a real window under the test's display, driven with xdotool: level 1 (Play, the call button,
// Continue), then level 2 through the tray (the fallen button picked, its token dragged onto the socket), then the
// saved data and a log with no warning or error. Skipped where there is no display or no xdotool.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Starts a program with these arguments and environment, its output to `output`; no shell is involved.
pid_t Spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment,
            const std::string& output = "/dev/null") {
  std::vector<char*> argv, envp;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> env(environment);
  for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
  for (auto& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return spawned == 0 ? child : -1;
}

bool RunTool(std::vector<std::string> arguments, const std::string& output = "/dev/null") {
  const pid_t child = Spawn(std::move(arguments), {}, output);
  if (child < 0) return false;
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct WindowGame : ::testing::Test {
  fs::path data = fs::temp_directory_path() / ("tarnwick-window-win-" + std::to_string(::getpid()));
  fs::path log = data.string() + ".log";
  pid_t game = -1;
  std::string window;

  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    const char* assets = std::getenv("TARNWICK_ASSETS");
    if (!display || !*display || !assets || !RunTool({"xdotool", "version"}))
      GTEST_SKIP() << "no display or no xdotool";
    fs::remove_all(data);
    const auto program = fs::path(assets).parent_path() / "tarnwick";
    // The system's GL driver keeps allocations past exit, which a sanitized build would report as its own leaks.
    game = Spawn({program.string(), "--screen", "270x480", "--data-dir", data.string(), "--debug"},
                 {"ASAN_OPTIONS=detect_leaks=0"}, log.string());
    ASSERT_GT(game, 0);
    const auto found = data.string() + ".window";
    for (auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end && window.empty();) {
      if (RunTool({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(game)}, found))
        window = Read(found).substr(0, Read(found).find('\n'));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    fs::remove(found);
    ASSERT_FALSE(window.empty()) << "the game's window never showed";
  }
  void TearDown() override {
    if (game > 0) {
      ::kill(game, SIGTERM);
      int status = 0;
      ::waitpid(game, &status, 0);
    }
    fs::remove_all(data);
    fs::remove(log);
  }

  /// Clicks at design pixels of the 1080 x 1920 screen (a quarter of them on this window).
  void Click(int x, int y) {
    RunTool({"xdotool", "mousemove", "--window", window, std::to_string(x / 4), std::to_string(y / 4), "click", "1"});
  }
  /// Presses at one design pixel, moves in steps that the game sees frame by frame, and lifts at the other.
  void Drag(int fromX, int fromY, int toX, int toY) {
    auto move = [this](int x, int y) {
      RunTool({"xdotool", "mousemove", "--window", window, std::to_string(x / 4), std::to_string(y / 4)});
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    };
    move(fromX, fromY);
    RunTool({"xdotool", "mousedown", "1"});
    constexpr int Steps = 20;
    for (int step = 1; step <= Steps; ++step)
      move(fromX + (toX - fromX) * step / Steps, fromY + (toY - fromY) * step / Steps);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RunTool({"xdotool", "mouseup", "1"});
  }
  std::string Stored() { return Read(data / "preferences.json"); }
  /// Waits a few seconds for the saved level to become `level`.
  bool SavedLevelBecomes(int level) {
    const std::regex saved("\"Level\":\\s*" + std::to_string(level) + "\\b");
    for (auto end = Clock::now() + std::chrono::seconds(6); Clock::now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      if (std::regex_search(Stored(), saved)) return true;
    }
    return false;
  }
};

/// A point of the room in design pixels: 96 a world unit around the middle of the 9:16 screen.
int RoomX(float x) { return 540 + static_cast<int>(x * 96); }
int RoomY(float y) { return 960 - static_cast<int>(y * 96); }

TEST_F(WindowGame, WinsTheFirstLevelAndTheSecondThroughTheTray) {
  std::this_thread::sleep_for(std::chrono::seconds(4));  // the loading screen, the lobby's fade
  Click(540, 1640);                                      // Play
  std::this_thread::sleep_for(std::chrono::seconds(2));
  Click(RoomX(3.7f), RoomY(0));  // the call button
  std::this_thread::sleep_for(std::chrono::seconds(3));
  Click(540, 1500);  // Continue
  ASSERT_TRUE(SavedLevelBecomes(1)) << Stored();

  std::this_thread::sleep_for(std::chrono::seconds(3));  // the way back to the lobby, with level 2 behind it
  Click(540, 1640);                                      // Play
  std::this_thread::sleep_for(std::chrono::seconds(2));
  Click(RoomX(-3.2f), RoomY(-4.9f));  // the fallen button, into the tray
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Drag(200, 1660, RoomX(3.7f), RoomY(0));  // its token from the first slot onto the socket
  std::this_thread::sleep_for(std::chrono::seconds(3));
  Click(540, 1500);  // Continue
  EXPECT_TRUE(SavedLevelBecomes(2)) << Stored();
  // Quitting is part of a normal run: nothing may warn or fail up to the exit either.
  ::kill(game, SIGTERM);
  int status = 0;
  ::waitpid(game, &status, 0);
  game = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const auto output = Read(log);
  for (const char* kind : {"[warning]", "[error]", "[exception]"})
    EXPECT_EQ(output.find(kind), std::string::npos) << output;
}

}  // namespace

// The built game in a real window under the test's display: Play, the call button, Continue, driven with xdotool,
// then the saved data. Skipped where there is no display or no xdotool.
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
  std::string Stored() { return Read(data / "preferences.json"); }
};

TEST_F(WindowGame, WinsTheFirstLevel) {
  std::this_thread::sleep_for(std::chrono::seconds(4));  // the loading screen, the lobby's fade
  Click(540, 1640);                                      // Play
  std::this_thread::sleep_for(std::chrono::seconds(2));
  Click(540 + 96 * 37 / 10, 960);  // the call button at (3.7, 0) in the room
  std::this_thread::sleep_for(std::chrono::seconds(3));
  Click(540, 1500);  // Continue
  bool advanced = false;
  for (auto end = Clock::now() + std::chrono::seconds(6); Clock::now() < end && !advanced;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const auto stored = Stored();
    advanced = stored.find("\"Level\": 1") != std::string::npos || stored.find("\"Level\":1") != std::string::npos;
  }
  EXPECT_TRUE(advanced) << Stored();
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

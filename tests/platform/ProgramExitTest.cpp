// The built game, started as a player would start it, where it cannot run: each time exactly one line on stderr and
// a non-zero exit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Outcome {
  int exitCode = -1;  // -1: it did not end in time, or was killed
  std::string stderrText;
};

/// The environment of this test with some variables set (a value) or removed (no value).
std::vector<std::string> Environment(const std::map<std::string, std::optional<std::string>>& changes) {
  // Copies the inherited entries except those named in the changes, then appends the ones that
  // have a value. A variable that is replaced therefore appears once, and one mapped to no value
  // ends up absent.
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (!changes.count(text.substr(0, text.find('=')))) result.push_back(text);
  }
  for (const auto& [name, value] : changes)
    if (value) result.push_back(name + "=" + *value);
  return result;
}

/// Starts the program with stdout going nowhere and stderr into a pipe; no shell is involved.
pid_t Start(const fs::path& program, const std::vector<std::string>& arguments, const std::vector<std::string>& env,
            int* stderrPipe) {
  int pipeEnds[2];
  // Close-on-exec keeps these two descriptors out of the started program, and out of a second game
  // started while the first still runs. The copy that dup2 makes as descriptor 2 does not carry
  // the flag, so stderr survives the exec.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  // The arrays borrow pointers from the strings, which must stay alive until the exec. Both are
  // built before the fork and end with the null pointer that execve requires.
  std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  for (const auto& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const pid_t child = ::fork();
  // The child makes system calls only. If the exec fails it leaves with 127 through _exit, which
  // skips the exit handlers and buffers copied from the test process.
  if (child == 0) {
    const int nothing = ::open("/dev/null", O_RDWR);
    ::dup2(nothing, 0);
    ::dup2(nothing, 1);
    ::dup2(pipeEnds[1], 2);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  *stderrPipe = pipeEnds[0];
  // The caller now owns the read end and has to reap the child; Finish does both. The write end
  // was closed above because read reports no end of file while a copy of it is open here.
  return child;
}

/// Reads stderr to its end and waits for the exit, killing the program after `limit`.
Outcome Finish(pid_t child, int stderrPipe, std::chrono::seconds limit = std::chrono::seconds(20)) {
  Outcome outcome;
  // The pipe is made non-blocking so that a silent program cannot hold the loop in read past this
  // deadline.
  const auto deadline = Clock::now() + limit;
  ::fcntl(stderrPipe, F_SETFL, O_NONBLOCK);
  int status = 0;
  bool ended = false;
  while (true) {
    char buffer[4096];
    // A positive count is data, 0 means that no writer is left, and -1 usually means that nothing
    // has arrived yet.
    const ssize_t count = ::read(stderrPipe, buffer, sizeof buffer);
    if (count > 0) {
      outcome.stderrText.append(buffer, static_cast<std::size_t>(count));
      continue;
    }
    // Once the child is reaped its id is no longer ours to wait for, so the flag stops further
    // calls.
    if (!ended && ::waitpid(child, &status, WNOHANG) == child) ended = true;
    // Both conditions are needed: the last line may still sit in the pipe after the exit, and a
    // program can close stderr long before it ends.
    if (ended && count == 0) break;  // exited and every byte read
    if (Clock::now() > deadline) {
      ::kill(child, SIGKILL);
      if (!ended) ::waitpid(child, &status, 0);
      ::close(stderrPipe);
      // The exit code is still -1 here, so a program that hung fails the check for a code above
      // zero. The text read so far is kept for the failure message.
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::close(stderrPipe);
  // Death by a signal is not a normal exit and leaves the code at -1.
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

Outcome RunProgram(const fs::path& program, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::optional<std::string>>& changes = {}) {
  int stderrPipe = -1;
  const pid_t child = Start(program, arguments, Environment(changes), &stderrPipe);
  // A program that could not be started gives the default outcome, which also counts as a failure
  // to exit properly.
  if (child < 0) return {};
  return Finish(child, stderrPipe);
}

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  // An unfinished last line counts too: "a\nb" has one newline and gives 2, "a\n" gives 1 and
  // empty text gives 0.
  return lines + (!text.empty() && text.back() != '\n');
}

struct ProgramExit : ::testing::Test {
  // The process id keeps test processes that run at the same time out of each other's folders.
  fs::path folder = fs::temp_directory_path() / ("tarnwick-exit-" + std::to_string(::getpid()));
  ProgramExit() { fs::create_directories(folder); }
  ~ProgramExit() override { fs::remove_all(folder); }

  static void ExpectOneLineAndFailure(const Outcome& outcome, const std::string& mentions) {
    // Above zero rather than unequal to zero, because -1 stands for a program that was killed or
    // ran out of time.
    EXPECT_GT(outcome.exitCode, 0) << outcome.stderrText;
    EXPECT_EQ(LineCount(outcome.stderrText), 1) << outcome.stderrText;
    EXPECT_NE(outcome.stderrText.find(mentions), std::string::npos) << outcome.stderrText;
  }
};

TEST_F(ProgramExit, RefusesWhatItCannotRunWithOneLine) {
  const std::string data = (folder / "data").string();
  const std::string aFile = (folder / "a-file").string();
  std::ofstream(aFile) << "not a folder";
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::map<std::string, std::optional<std::string>> environment;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"a bad option", {"--no-such-option"}, {}, "--no-such-option"},
      {"a bad value", {"--screen", "12", "--data-dir", data}, {}, "--screen"},
      {"no display",
       {"--data-dir", data},
       {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
       "no display"},
      {"a data folder that is a file", {"--data-dir", aFile}, {}, "not a folder"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    ExpectOneLineAndFailure(RunProgram(TARNWICK_PROGRAM, each.arguments, each.environment), each.mentions);
  }
}

TEST_F(ProgramExit, RefusesAssetsItCannotRead) {
  // A copy of the program with nothing beside it.
  const fs::path lonely = folder / "tarnwick";
  fs::copy_file(TARNWICK_PROGRAM, lonely);
  // The data folder is named explicitly, so the run does not depend on a default one.
  ExpectOneLineAndFailure(RunProgram(lonely, {"--data-dir", (folder / "data").string()}), "cannot read the assets");
}

TEST_F(ProgramExit, RefusesASecondGameOnTheSameDataFolder) {
  if (!HasDisplay()) GTEST_SKIP() << "the first game needs a display";
  const fs::path data = folder / "data";
  int firstStderr = -1;
  // The window system's libraries keep allocations past exit, so only the refused second game checks for leaks.
  const pid_t first = Start(TARNWICK_PROGRAM, {"--data-dir", data.string(), "--screen", "90x160"},
                            Environment({{"ASAN_OPTIONS", "detect_leaks=0"}}), &firstStderr);
  ASSERT_GT(first, 0);
  // Running means holding the folder's lock.
  bool locked = false;
  for (const auto deadline = Clock::now() + std::chrono::seconds(20); !locked && Clock::now() < deadline;) {
    // Opened without O_CREAT: until the first game has made the file this fails, and the loop
    // tries again after a pause.
    const int lock = ::open((data / ".lock").c_str(), O_RDWR | O_CLOEXEC);
    if (lock >= 0) {
      // A lock that cannot be taken at once is held by the first game. If it is taken here,
      // closing the descriptor gives it back.
      locked = ::flock(lock, LOCK_EX | LOCK_NB) != 0;
      ::close(lock);
    }
    if (!locked) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(locked) << "the first game never took its data folder";

  ExpectOneLineAndFailure(RunProgram(TARNWICK_PROGRAM, {"--data-dir", data.string()}), "in use");

  ::kill(first, SIGTERM);
  // Exit code 0 shows that the game handled SIGTERM and left by itself; being ended by the signal
  // would give -1.
  const Outcome firstOutcome = Finish(first, firstStderr);
  EXPECT_EQ(firstOutcome.exitCode, 0) << "SIGTERM quits cleanly: " << firstOutcome.stderrText;
}

}  // namespace

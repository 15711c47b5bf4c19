#pragma once
// tarnwick [--screen WxH] [--safe-area L,T,R,B] [--dpi N] [--data-dir DIR] [--seed N] [--debug]
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include <glm/glm.hpp>

namespace Engine {

struct CommandLine {
  /// The phone's screen in pixels; unset: 9:16 fitted to the display.
  std::optional<glm::ivec2> screen;
  /// Insets of the safe area from the left, top, right and bottom edges, in pixels.
  glm::ivec4 safeArea{0, 0, 0, 0};
  float dpi = 160;
  /// Unset: the user's data folder.
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  bool debug = false;

  /// What to do instead of running: print `message` (to stdout when `exitCode` is 0, else one line to stderr) and
  /// exit with `exitCode`.
  struct Exit {
    int exitCode;
    std::string message;
  };
  /// The options, or the exit that --help or a bad option asks for.
  static std::variant<CommandLine, Exit> Parse(int argc, const char* const* argv);
};

}  // namespace Engine

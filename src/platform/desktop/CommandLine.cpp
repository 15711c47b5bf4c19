/*
 * Turns the arguments into options or into an Exit that the caller carries out. CLI11 fills the
 * simple options directly, while the screen and safe area arrive as text and are split by Numbers
 * and range-checked afterwards. The screen is handled first because the insets are compared with
 * it.
 */
#include "platform/desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <sstream>
#include <vector>

namespace Engine {
namespace {

/// "12,0,0,30" with exactly `count` whole numbers and nothing else.
std::optional<std::vector<long>> Numbers(const std::string& text, char separator, std::size_t count) {
  std::vector<long> numbers;
  std::size_t at = 0;
  while (true) {
    // Without a further separator, find returns npos and min turns that into the end of the text,
    // which marks the last number.
    const std::size_t end = std::min(text.find(separator, at), text.size());
    long value = 0;
    const auto [stop, error] = std::from_chars(text.data() + at, text.data() + end, value);
    // Refuses overflow, stray characters and empty fields: "1080x" fails on the empty piece after
    // the x. A minus sign does parse, so callers check the range.
    if (error != std::errc() || stop != text.data() + end || end == at) return std::nullopt;
    numbers.push_back(value);
    if (end == text.size()) break;
    at = end + 1;
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

}  // namespace

std::variant<CommandLine, CommandLine::Exit> CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine options;
  std::string screen, safeArea, dataDir;
  CLI::App app{"Tarnwick: open the hotel's elevators.", "tarnwick"};
  app.add_option("--screen", screen, "The phone's screen in pixels, WxH (default: 9:16, fitted to the display)");
  app.add_option("--safe-area", safeArea, "Insets of the safe area in pixels: left,top,right,bottom");
  app.add_option("--dpi", options.dpi, "The screen's dots per inch")->check(CLI::PositiveNumber);
  app.add_option("--data-dir", dataDir, "The folder for saved games (default: the user's data folder)");
  app.add_option("--seed", options.seed, "The seed of the game's random numbers");
  app.add_flag("--debug", options.debug, "A debug build: the log stays on, on stderr");
  // CallForHelp derives from ParseError, so its handler has to come first, or --help would end as
  // an error with code 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Exit{0, app.help()};
  } catch (const CLI::ParseError& error) {
    std::string what = error.what();
    // The error message has to fit on one line, and CLI11's text may contain line breaks.
    for (auto& c : what)
      if (c == '\n') c = ' ';
    return Exit{2, "tarnwick: " + what + " (see --help)"};
  }
  if (!screen.empty()) {
    auto size = Numbers(screen, 'x', 2);
    // The failed parse is tested first, since the other conditions read its two values. Both sides
    // must lie from 16 to 16384.
    if (!size || (*size)[0] < 16 || (*size)[1] < 16 || (*size)[0] > 16384 || (*size)[1] > 16384)
      return Exit{2, "tarnwick: --screen wants WxH in pixels, such as 1080x1920, not \"" + screen + "\""};
    options.screen = glm::ivec2((*size)[0], (*size)[1]);
  }
  if (!safeArea.empty()) {
    auto insets = Numbers(safeArea, ',', 4);
    const bool valid =
        insets && std::all_of(insets->begin(), insets->end(), [](long v) { return v >= 0 && v < 16384; });
    if (!valid) return Exit{2, "tarnwick: --safe-area wants four pixel insets L,T,R,B, not \"" + safeArea + "\""};
    options.safeArea = glm::ivec4((*insets)[0], (*insets)[1], (*insets)[2], (*insets)[3]);
    // Opposite insets must leave at least one pixel: on a width of 1080, 540 and 540 are refused,
    // 540 and 539 pass. Without --screen there is no size here to compare with.
    if (options.screen && (options.safeArea.x + options.safeArea.z >= options.screen->x ||
                           options.safeArea.y + options.safeArea.w >= options.screen->y))
      return Exit{2, "tarnwick: --safe-area leaves nothing of the screen"};
  }
  // Left empty when the option is absent, which the device reads as a request for the default
  // folder.
  options.dataDir = dataDir;
  return options;
}

}  // namespace Engine

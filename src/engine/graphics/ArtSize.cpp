/*
 * Reads the width and height from the opening svg tag alone, without parsing the XML, and
 * remembers them per path.
 */
#include "engine/graphics/ArtSize.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

float Attribute(const std::string& header, const char* name, const std::filesystem::path& file) {
  std::smatch match;
  // The leading whitespace keeps "stroke-width" from matching as "width". "24" and "24px" both
  // give 24; other units and percentages throw.
  std::regex pattern(std::string("\\s") + name + "\\s*=\\s*\"([0-9.]+)(px)?\"");
  if (!std::regex_search(header, match, pattern))
    throw std::runtime_error(file.string() + ": the svg element has no " + name + " in pixels");
  return std::stof(match[1].str());
}

}  // namespace

Vector2 ArtSize(const std::filesystem::path& svgFile) {
  // Lives as long as the process, so later edits to a file go unseen. Failures throw before the
  // emplace and are tried again.
  static std::map<std::filesystem::path, Vector2> cache;
  if (auto found = cache.find(svgFile); found != cache.end()) return found->second;
  std::ifstream in(svgFile);
  if (!in) throw std::runtime_error(svgFile.string() + ": cannot read the art file");
  std::stringstream text;
  text << in.rdbuf();
  auto content = text.str();
  auto start = content.find("<svg");
  // Passes npos on, so one check covers both a missing tag and an unclosed one.
  auto end = start == std::string::npos ? start : content.find('>', start);
  if (end == std::string::npos) throw std::runtime_error(svgFile.string() + ": no svg element");
  auto header = content.substr(start, end - start);
  Vector2 size{Attribute(header, "width", svgFile), Attribute(header, "height", svgFile)};
  cache.emplace(svgFile, size);
  return size;
}

}  // namespace Engine

/*
 * Parses hex colour text into float channels, rejecting malformed input with an exception that
 * quotes it.
 */
#include "engine/core/Math.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::FromHex(const char* hex) {
  // Null counts as length 0, so it fails the length test before hex[0] is read.
  const std::size_t length = hex ? std::strlen(hex) : 0;
  if ((length != 7 && length != 9) || hex[0] != '#') {
    throw std::invalid_argument("not a colour, expected #RRGGBB or #RRGGBBAA: \"" + std::string(hex ? hex : "") + "\"");
  }
  float channels[4] = {1, 1, 1, 1};
  // Each pass reads one digit pair. "#FF8000" has length 7, so i runs 0 to 2 and gives 1, 128/255
  // and 0; alpha keeps its default 1.
  for (std::size_t i = 0; i * 2 + 1 < length; ++i) {
    const int high = HexDigit(hex[1 + i * 2]), low = HexDigit(hex[2 + i * 2]);
    if (high < 0 || low < 0) throw std::invalid_argument("not a colour, bad hex digit: \"" + std::string(hex) + "\"");
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Engine

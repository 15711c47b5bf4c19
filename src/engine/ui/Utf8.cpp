/*
 * Converts between UTF-8 and UTF-32 one codepoint at a time. Decoding does not stop at malformed
 * bytes: it puts in a replacement character, moves on by one byte and tries again.
 */
#include "engine/ui/Utf8.h"

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the sequence length; 0 marks a byte that cannot start one.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    // Catching a sequence cut off by the end of the text keeps the loop below within bounds.
    if (length == 0 || i + length > text.size()) {
      result.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Strips the length bits: E2 82 AC keeps 2 from its lead, then grows to 0x82 and 0x20AC.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next >> 6) == 2;
      codepoint = codepoint << 6 | (next & 0x3F);
    }
    result.push_back(valid ? codepoint : U'\uFFFD');
    // Skipping only one byte saves what follows: C3 41 gives U+FFFD and then "A".
    i += valid ? length : 1;
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (char32_t c : text) {
    if (c < 0x80) {
      result.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // U+00E9 becomes C3 A9: the upper bits give 3, the lower six 0x29.
      result.push_back(static_cast<char>(0xC0 | c >> 6));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      result.push_back(static_cast<char>(0xE0 | c >> 12));
      result.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      result.push_back(static_cast<char>(0xF0 | c >> 18));
      result.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return result;
}

}  // namespace Engine

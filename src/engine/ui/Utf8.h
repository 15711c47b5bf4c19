#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// Decodes UTF-8; a malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Engine

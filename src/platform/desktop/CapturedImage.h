#pragma once
// Pixels read back from the window: RGBA bytes, top row first.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

struct CapturedImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  /// x from the left, y from the top.
  const std::uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  /// Writes a PNG; false when the file could not be written whole, and then no file is left behind.
  bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine

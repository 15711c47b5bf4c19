#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// A broken asset: the message names the file and the place in it, e.g.
/// `assets/Levels/3.json: /children/2/components/0/_speed: expected a number, got "fast"`.
class AssetError : public std::runtime_error {
 public:
  explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine

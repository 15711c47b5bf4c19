#pragma once
#include <map>
#include <string>

namespace Engine {

/// A UI graphic's material: a name and named float properties. "_Desaturate" (0..1) draws the graphic grey.
struct UiMaterial {
  std::string name;
  std::map<std::string, float> floats;
  float Float(const std::string& property, float otherwise = 0) const {
    auto found = floats.find(property);
    return found == floats.end() ? otherwise : found->second;
  }
  void SetFloat(const std::string& property, float value) { floats[property] = value; }
  friend bool operator==(const UiMaterial&, const UiMaterial&) = default;
};

}  // namespace Engine

#pragma once
// Level data that breaks a puzzle's limits is refused when its component joins its system: one error that names the
// level and the field, and the component stays inert instead of hanging or reading past an array.
#include <string>

namespace Engine {
class Component;
}

namespace Zelmora::Tarnwick::Scripts::Helpers {

class LevelCheck {
 public:
  explicit LevelCheck(const Engine::Component& component);
  /// Records a problem with `field` ("CCodeReader._answers") when `broken`.
  LevelCheck& Require(bool holds, const std::string& field, const std::string& problem);
  /// True when every requirement held; otherwise logs each problem and returns false.
  bool Passed() const;

 private:
  const Engine::Component& _component;
  std::string _problems;
};

/// The name of the level that holds the component ("Level 4"), or its object's name outside a level.
std::string LevelName(const Engine::Component& component);

}  // namespace Zelmora::Tarnwick::Scripts::Helpers

#pragma once
// Plain records of float vectors for serialisation, and the empty record of the keychain data.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Kestrine::Common {

struct SerializableVector2 {
  float x = 0, y = 0;
  glm::vec2 ToVector2() const { return {x, y}; }
};

struct SerializableVector3 {
  float x = 0, y = 0, z = 0;
  glm::vec3 ToVector3() const { return {x, y, z}; }
};

struct iOSKeychainData {};

}  // namespace Kestrine::Common

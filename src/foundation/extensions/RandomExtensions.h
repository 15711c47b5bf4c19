#pragma once
// Random values: a bool with a probability, an integer up to and including a maximum, and a counted loop.
#include <algorithm>

#include "engine/core/Application.h"

namespace Kestrine::Common::Extensions {

class BoolExtension {
 public:
  static bool RandomBool(float probability) {
    probability = std::clamp(probability, 0.0f, 1.0f);
    return probability >= Engine::Application::Current().GetRandom().Range(0.0f, 1.0f);
  }
};

class IntExtension {
 public:
  /// An integer in [0, max].
  static int RandomInRange(int max) { return Engine::Application::Current().GetRandom().Range(0, max + 1); }
  template <class F>
  static void Every(int count, F action) {
    for (int i = 0; i < count; ++i) action(i);
  }
};

}  // namespace Kestrine::Common::Extensions

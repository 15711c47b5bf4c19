#pragma once
// The info-system classes the game declares in its start-up code, with the engine hooks each declares itself, so
// that a system learns at creation what its runtime class declares.
//
//   InfoSystemClasses::Add<BSColorScheme>();
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/core/EngineHooks.h"

namespace Kestrine::Common::InfoSystems {

class InfoSystemClasses {
 public:
  template <class S>
  static void Add() {
    Add(typeid(S), Foundation::DeclaredHooks<S>(Foundation::HooksWithoutLateFrame()));
  }
  static void Add(std::type_index type, std::vector<std::string> declaredHooks);
  /// The hooks the class declares itself; empty for a class not added.
  static std::vector<std::string> DeclaredHooks(std::type_index type);
};

}  // namespace Kestrine::Common::InfoSystems

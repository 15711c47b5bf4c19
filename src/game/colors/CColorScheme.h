#pragma once
#include <string>

#include "ecs/infos/BaseInfo.h"
#include "engine/assets/TypeBuilder.h"

namespace Zelmora::Tarnwick::Components {

/// A target of the colour schemes, found in the current scheme's lists by `ID` (exact, case-sensitive). The
/// subclasses name what is recoloured; a plain one is recoloured by nothing.
class CColorScheme : public Kestrine::Common::InfoSystems::BaseInfo<CColorScheme> {
 public:
  const std::string& ID() const { return _id; }
  void SetID(std::string id) { _id = std::move(id); }

  static void Describe(Engine::TypeBuilder<CColorScheme>& type) { type.Field("_id", &CColorScheme::_id); }

 private:
  std::string _id;
};

}  // namespace Zelmora::Tarnwick::Components

#pragma once
// The settings of an advertisement mediation module that this game does not use.
#include <string>

#include "engine/core/Behaviour.h"

namespace Kestrine::Common::Modules {

class AdsMediationManager final : public Engine::Behaviour {
 public:
  enum class BannerPosition { Top = 1, Bottom = 2 };

  // Application keys per platform; set in the editor, never built in.
  std::string AndroidAppKey;
  std::string IosAppKey;
  BannerPosition BannerPlace = BannerPosition::Bottom;
  int BannerWidth = 320;
  int BannerHeight = 50;
};

}  // namespace Kestrine::Common::Modules

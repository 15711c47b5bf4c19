/*
 * Holds three developer switches, all off by default, so that each has to be turned on explicitly
 * in the asset.
 */
#pragma once
#include "engine/assets/TypeBuilder.h"

namespace Zelmora::Tarnwick::Configs {

struct DevConfig {
  bool enableDevPanel = false;
  bool skipTutorial = false;
  bool disableAds = false;

  static void Describe(Engine::TypeBuilder<DevConfig>& type) {
    type.Field("enableDevPanel", &DevConfig::enableDevPanel)
        .Field("skipTutorial", &DevConfig::skipTutorial)
        .Field("disableAds", &DevConfig::disableAds);
  }
};

}  // namespace Zelmora::Tarnwick::Configs

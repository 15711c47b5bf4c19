#pragma once
#include "engine/assets/ArtReference.h"
#include "engine/assets/TypeBuilder.h"

namespace Zelmora::Tarnwick::Configs {

/// One skin of a collection page: its picture and its weight in the random unlock.
struct SkinItemConfig {
  Engine::ArtReference preview;
  int weight = 0;

  static void Describe(Engine::TypeBuilder<SkinItemConfig>& type) {
    type.Field("preview", &SkinItemConfig::preview).Field("weight", &SkinItemConfig::weight);
  }
};

}  // namespace Zelmora::Tarnwick::Configs

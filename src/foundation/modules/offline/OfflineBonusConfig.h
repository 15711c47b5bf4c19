#pragma once
#include "engine/assets/TypeBuilder.h"

namespace Kestrine::Common::Modules::OfflineBonus {

/// How the offline bonus is computed; set in the editor.
struct OfflineBonusConfig {
  /// Cap of the counted absence, in days.
  float maxWaitDays = 3;
  bool limitMaxBonusAmount = false;
  float maxBonusAmount = 0;
  /// The bonus is paid only after an absence longer than this, in seconds.
  float secondsForGenerateBonus = 300;

  static void Describe(Engine::TypeBuilder<OfflineBonusConfig>& type) {
    type.Field("maxWaitDays", &OfflineBonusConfig::maxWaitDays)
        .Field("limitMaxBonusAmount", &OfflineBonusConfig::limitMaxBonusAmount)
        .Field("maxBonusAmount", &OfflineBonusConfig::maxBonusAmount)
        .Field("secondsForGenerateBonus", &OfflineBonusConfig::secondsForGenerateBonus);
  }
};

}  // namespace Kestrine::Common::Modules::OfflineBonus

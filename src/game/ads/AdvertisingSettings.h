#pragma once
#include <string>

#include "engine/assets/TypeBuilder.h"

/// Settings of the advertisement network account.
struct AdvertisingSettings {
  std::string appKey;

  static void Describe(Engine::TypeBuilder<AdvertisingSettings>& type) {
    type.Field("appKey", &AdvertisingSettings::appKey);
  }
};

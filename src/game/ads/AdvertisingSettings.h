#pragma once
#include <string>

#include "engine/assets/JsonView.h"
#include "engine/assets/TypeBuilder.h"

/// Settings of the advertisement network account.
struct AdvertisingSettings {
  /// The account's application key: 48 lowercase hexadecimal digits.
  std::string appKey;

  static void Describe(Engine::TypeBuilder<AdvertisingSettings>& type) {
    type.SecretField("appKey", &AdvertisingSettings::appKey).Check(&AdvertisingSettings::Check);
  }

 private:
  // The message names the setting, never its value.
  static void Check(AdvertisingSettings& settings, const Engine::JsonView& file) {
    bool valid = settings.appKey.size() == 48;
    for (char c : settings.appKey) valid = valid && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    if (!valid) file.Fail("appKey must be 48 lowercase hexadecimal digits");
  }
};

#pragma once
#include <string>

namespace Engine {

/// What the device says about its user, per application; the device fills it before the first frame.
struct SystemInfo {
  /// The system language in English, "English", "Russian", ...; "Unknown" when the locale names none we know.
  std::string language = "English";

  static SystemInfo& Current();
  /// A locale ("ru_RU.UTF-8", "en", "C") to a language name.
  static std::string LanguageOfLocale(const std::string& locale);
};

}  // namespace Engine

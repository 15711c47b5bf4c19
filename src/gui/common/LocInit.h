#pragma once
// Chooses the interface language when it is created: the stored choice, else the system language, and stores it.
#include <string>

#include "engine/core/Behaviour.h"

class LocInit final : public Engine::Behaviour {
 public:
  static constexpr const char* SaveLanguageKey = "SaveLanguage";

  void WhenCreated() override;
  /// For this run only; the stored choice stays.
  void SetLocalization(const std::string& localization);
};

#include "gui/common/LocInit.h"

#include "engine/core/Application.h"
#include "engine/services/Localization.h"
#include "engine/services/PreferencesStore.h"
#include "engine/services/SystemInfo.h"

void LocInit::WhenCreated() {
  auto& table = Engine::Localization::Current();  // read from the resource "Localization" on first use
  auto& preferences = Engine::Application::Current().Get<Engine::PreferencesStore>();
  if (preferences.HasKey(SaveLanguageKey)) {
    // A stored language that the table lacks falls back to English; the stored choice itself stays.
    auto stored = preferences.GetString(SaveLanguageKey).value_or("");
    table.Language = table.HasLanguage(stored) ? stored : std::string("English");
    return;
  }
  std::string language = Engine::SystemInfo::Current().language == "Russian" ? "Russian" : "English";
  table.Language = language;
  preferences.SetString(SaveLanguageKey, language);
}

void LocInit::SetLocalization(const std::string& localization) {
  Engine::Localization::Current().Language = localization;
}

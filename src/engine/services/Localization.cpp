/*
 * Looks texts up by key and then by language, in a table that Current loads on first use. File and
 * text input share the checks in LoadText. A failed first load leaves the table unloaded, so the
 * next call to Current tries again.
 */
#include "engine/services/Localization.h"

#include "engine/assets/JsonDocument.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine {

Localization& Localization::Current() {
  auto& table = Application::Current().Static<Localization>();
  if (!table.IsLoaded()) table.Load(Application::Current().Settings().assetFolder);
  return table;
}

void Localization::Load(const std::filesystem::path& assetFolder) {
  auto document = JsonDocument::Read(assetFolder / "Localization.json", "assets/Localization.json");
  LoadText(document->Root().dump(), document->Name());
}

void Localization::LoadText(const std::string& json, const std::string& fileName) {
  auto document = JsonDocument::Parse(json, fileName);
  auto root = document->View();
  if (!root.IsObject()) root.Expected("an object of keys");
  // Filled aside and moved in at the end, so input that throws halfway leaves the old texts in
  // place.
  std::map<std::string, std::map<std::string, std::string>> texts;
  for (auto& key : root.Keys()) {
    auto languages = root.Member(key);
    if (!languages.IsObject()) languages.Expected("an object of languages");
    for (auto& language : languages.Keys()) texts[key][language] = languages.Member(language).String();
  }
  _texts = std::move(texts);
  _loaded = true;
}

std::string Localization::Get(const std::string& key) const {
  auto found = _texts.find(key);
  if (found == _texts.end()) {
    // insert reports whether the key is new, which limits the warning to the first miss.
    if (_warned.insert(key).second) Logger::Warning("Localization: no text for the key \"" + key + "\"");
    return key;
  }
  auto& languages = found->second;
  if (auto text = languages.find(Language.Value()); text != languages.end()) return text->second;
  // With Language "Russian", a key that has only English text gives the English; one that has only
  // French gives the key.
  if (auto text = languages.find("English"); text != languages.end()) return text->second;
  if (_warned.insert(key).second)
    Logger::Warning("Localization: no " + Language.Value() + " text for the key \"" + key + "\"");
  return key;
}

}  // namespace Engine

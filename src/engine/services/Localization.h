#pragma once
// The text of the game in every language, from the resource "Localization" (<asset folder>/Localization.json):
// {"key": {"English": "...", "Russian": "..."}}. A missing key reads as the key itself, with one warning per key.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/reactive/ReactiveProperty.h"

namespace Engine {

class Localization {
 public:
  /// The language whose texts Get returns.
  ReactiveProperty<std::string> Language{std::string("English")};

  /// The current application's table, read from its asset folder on first use.
  static Localization& Current();

  /// Reads <asset folder>/Localization.json; a broken file throws an AssetError naming the place.
  void Load(const std::filesystem::path& assetFolder);
  void LoadText(const std::string& json, const std::string& fileName);
  bool IsLoaded() const { return _loaded; }

  /// The text of `key` in the current language; English when that language lacks it; else the key.
  std::string Get(const std::string& key) const;
  bool HasKey(const std::string& key) const { return _texts.count(key) > 0; }
  /// Some key has a text in that language.
  bool HasLanguage(const std::string& language) const {
    for (auto& [key, languages] : _texts)
      if (languages.count(language) > 0) return true;
    return false;
  }

 private:
  std::map<std::string, std::map<std::string, std::string>> _texts;
  mutable std::set<std::string> _warned;
  bool _loaded = false;
};

}  // namespace Engine

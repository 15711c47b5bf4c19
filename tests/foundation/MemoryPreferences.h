/*
 * Keeps preferences in a map in memory, so a test can prepare or inspect them directly without any
 * storage. A value keeps the type its setter gave it, and the typed getters share one lookup that
 * answers only when key and type both match. Flush saves nothing and merely counts its calls,
 * which lets a test check whether saving was requested.
 */
#pragma once
// A preferences store in memory, for tests.
#include <map>
#include <variant>

#include "engine/services/PreferencesStore.h"

class MemoryPreferences final : public Engine::PreferencesStore {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  std::map<std::string, Value> values;
  int flushes = 0;

  bool HasKey(const std::string& key) const override { return values.contains(key); }
  std::optional<std::int64_t> GetInt(const std::string& key) const override { return Get<std::int64_t>(key); }
  std::optional<double> GetFloat(const std::string& key) const override { return Get<double>(key); }
  std::optional<std::string> GetString(const std::string& key) const override { return Get<std::string>(key); }
  void SetInt(const std::string& key, std::int64_t value) override { values[key] = value; }
  void SetFloat(const std::string& key, double value) override { values[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  void DeleteAll() override { values.clear(); }
  // The count rises before it is converted to bool, so the first call already reports success.
  bool Flush() override { return ++flushes; }

 private:
  template <class T>
  std::optional<T> Get(const std::string& key) const {
    auto found = values.find(key);
    // No conversion takes place: a key stored with SetInt yields nothing from GetFloat, just as a
    // missing key does.
    if (found == values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
  }
};

/*
 * Holds the values and gives derived stores two hooks: WhenChanged to learn of edits and
 * ReplaceValues to fill the map. The three setters meet in the private Set, so a derived store
 * sees them all through one call.
 */
#pragma once
// Preferences kept in memory only: for tests, and the base of the file-backed store.
#include <map>
#include <variant>

#include "engine/services/PreferencesStore.h"

namespace Engine {

class MemoryPreferencesStore : public PreferencesStore {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  bool HasKey(const std::string& key) const override { return _values.count(key) > 0; }
  std::optional<std::int64_t> GetInt(const std::string& key) const override;
  /// Integers read as floats too.
  std::optional<double> GetFloat(const std::string& key) const override;
  std::optional<std::string> GetString(const std::string& key) const override;
  void SetInt(const std::string& key, std::int64_t value) override { Set(key, value); }
  void SetFloat(const std::string& key, double value) override { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Nothing is kept outside memory, so there is nothing that could fail.
  bool Flush() override { return true; }

  // A view of the live map, not a copy: later edits show through it.
  const std::map<std::string, Value>& Values() const { return _values; }

 protected:
  /// After every change.
  virtual void WhenChanged() {}
  // Doesn't call WhenChanged, so a store can load values without marking them as edits.
  void ReplaceValues(std::map<std::string, Value> values) { _values = std::move(values); }

 private:
  void Set(const std::string& key, Value value);
  std::map<std::string, Value> _values;
};

}  // namespace Engine

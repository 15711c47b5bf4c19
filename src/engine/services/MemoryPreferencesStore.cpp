/*
 * Answers typed reads from one map of variants and calls WhenChanged only from the methods that
 * alter it. A missing key and a value of the wrong type both read as nullopt.
 */
#include "engine/services/MemoryPreferencesStore.h"

namespace Engine {

std::optional<std::int64_t> MemoryPreferencesStore::GetInt(const std::string& key) const {
  auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  if (auto* value = std::get_if<std::int64_t>(&found->second)) return *value;
  return std::nullopt;
}

std::optional<double> MemoryPreferencesStore::GetFloat(const std::string& key) const {
  auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  if (auto* value = std::get_if<double>(&found->second)) return *value;
  // A stored 3 reads as 3.0, but GetInt doesn't turn a stored 3.0 into 3.
  if (auto* value = std::get_if<std::int64_t>(&found->second)) return static_cast<double>(*value);
  return std::nullopt;
}

std::optional<std::string> MemoryPreferencesStore::GetString(const std::string& key) const {
  auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  if (auto* value = std::get_if<std::string>(&found->second)) return *value;
  return std::nullopt;
}

void MemoryPreferencesStore::Set(const std::string& key, Value value) {
  auto found = _values.find(key);
  // Setting an equal value is no change and causes no save. The type counts too: integer 1 and
  // float 1.0 differ, so the new one replaces the old.
  if (found != _values.end() && found->second == value) return;
  _values[key] = std::move(value);
  WhenChanged();
}

void MemoryPreferencesStore::DeleteKey(const std::string& key) {
  if (_values.erase(key)) WhenChanged();
}

void MemoryPreferencesStore::DeleteAll() {
  _values.clear();
  WhenChanged();
}

}  // namespace Engine

#pragma once
// The player's key-value store: integers, floats and strings. The file-backed store keeps it in
// preferences.json of the data folder (see docs/architecture.md); tests may use the in-memory one.
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::optional<std::int64_t> GetInt(const std::string& key) const = 0;
  virtual std::optional<double> GetFloat(const std::string& key) const = 0;
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  virtual void SetInt(const std::string& key, std::int64_t value) = 0;
  virtual void SetFloat(const std::string& key, double value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  /// Writes what changed now; false (and an error logged) when the write failed.
  virtual bool Flush() = 0;
};

}  // namespace Engine

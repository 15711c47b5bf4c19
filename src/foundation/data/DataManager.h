#pragma once
// Base of the save-data manager: typed reads and writes of the preferences store, and bindings that start a
// reactive property with the stored value and write every value it takes back under its key.
// Objects are stored as JSON: their two operations are defined in DataManagerJson.h, included by the .cpp that uses
// them, so that the JSON header stays out of this one.
#include <cstdint>
#include <string>

#include "engine/core/Application.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/services/PreferencesStore.h"
#include "foundation/data/DateTime.h"
#include "foundation/managers/Manager.h"

namespace Kestrine::Common::Modules::Data {

template <class T>
class DataManager : public ManagersCore::Manager<T> {
 public:
  /// Flushes the store to persistent storage.
  void SaveData() { Store().Flush(); }
  /// Deletes every key of the store; bound properties keep their values in memory.
  void ResetData() { Store().DeleteAll(); }

 protected:
  static Engine::PreferencesStore& Store() { return Engine::Application::Current().Get<Engine::PreferencesStore>(); }

  int GetIntFromPrefs(const std::string& key, int noKeyValue) {
    return static_cast<int>(Store().GetInt(key).value_or(noKeyValue));
  }
  float GetFloatFromPrefs(const std::string& key, float noKeyValue) {
    return static_cast<float>(Store().GetFloat(key).value_or(noKeyValue));
  }
  bool GetBoolFromPrefs(const std::string& key, bool noKeyValue) {
    auto stored = Store().GetInt(key);
    return stored ? *stored != 0 : noKeyValue;
  }
  std::string GetStringFromPrefs(const std::string& key, const std::string& noKeyResult) {
    return Store().GetString(key).value_or(noKeyResult);
  }
  DateTime GetDateTimeFromPrefs(const std::string& key, DateTime noKeyValue) {
    auto text = Store().GetString(key).value_or("-1");
    if (text == "-1") return noKeyValue;
    std::size_t used = 0;
    auto packed = std::stoll(text, &used);
    if (used != text.size()) throw std::invalid_argument("Input string was not in a correct format.");
    return DateTime::FromBinary(packed);
  }
  template <class V>
  V GetSerializedFromPrefs(const std::string& key, V noKeyResult);  // DataManagerJson.h

  void SetIntToPrefs(const std::string& key, int value) { Store().SetInt(key, value); }
  void SetFloatToPrefs(const std::string& key, float value) { Store().SetFloat(key, value); }
  void SetStringToPrefs(const std::string& key, const std::string& value) { Store().SetString(key, value); }
  void SetBoolToPrefs(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }
  void SetDateTimeToPrefs(const std::string& key, DateTime value) {
    Store().SetString(key, std::to_string(value.ToBinary()));
  }
  template <class V>
  void SetSerializableToPrefs(const std::string& key, const V& value);  // DataManagerJson.h

  void BindIntRP(Engine::ReactiveProperty<int>& property, const std::string& key, int noKeyValue, bool saveOnChange) {
    property = GetIntFromPrefs(key, noKeyValue);
    Bind(property, key, saveOnChange, [](DataManager& self, const std::string& k, int v) { self.SetIntToPrefs(k, v); });
  }
  void BindFloatRP(Engine::ReactiveProperty<float>& property, const std::string& key, float noKeyValue,
                   bool saveOnChange) {
    property = GetFloatFromPrefs(key, noKeyValue);
    Bind(property, key, saveOnChange,
         [](DataManager& self, const std::string& k, float v) { self.SetFloatToPrefs(k, v); });
  }
  void BindBoolRP(Engine::ReactiveProperty<bool>& property, const std::string& key, bool noKeyValue,
                  bool saveOnChange) {
    property = GetBoolFromPrefs(key, noKeyValue);
    Bind(property, key, saveOnChange,
         [](DataManager& self, const std::string& k, bool v) { self.SetBoolToPrefs(k, v); });
  }
  void BindStringRP(Engine::ReactiveProperty<std::string>& property, const std::string& key,
                    const std::string& noKeyValue, bool saveOnChange) {
    property = GetStringFromPrefs(key, noKeyValue);
    Bind(property, key, saveOnChange,
         [](DataManager& self, const std::string& k, const std::string& v) { self.SetStringToPrefs(k, v); });
  }
  void BindDateTimeRP(Engine::ReactiveProperty<DateTime>& property, const std::string& key, DateTime noKeyValue,
                      bool saveOnChange) {
    property = GetDateTimeFromPrefs(key, noKeyValue);
    Bind(property, key, saveOnChange,
         [](DataManager& self, const std::string& k, DateTime v) { self.SetDateTimeToPrefs(k, v); });
  }

 private:
  template <class V, class Write>
  void Bind(Engine::ReactiveProperty<V>& property, const std::string& key, bool saveOnChange, Write write) {
    // The property gives its current value at once, so the key exists right after binding.
    property
        .Subscribe([this, key, saveOnChange, write](const V& value) {
          write(*this, key, value);
          if (saveOnChange) SaveData();
        })
        .AddTo(this->LifetimeDisposables);
  }
};

}  // namespace Kestrine::Common::Modules::Data

#pragma once
// The JSON half of DataManager: include it only in the .cpp that stores objects.
#include <memory>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/data/DataManager.h"

namespace Kestrine::Common::Modules::Data {

template <class T>
template <class V>
V DataManager<T>::GetSerializedFromPrefs(const std::string& key, V noKeyResult) {
  auto text = Store().GetString(key);
  if (!text) return noKeyResult;
  auto fail = [&] {
    Engine::Logger::Error("[DataManager]: couldn't get correct data for serializable from key \"" + key + "\"");
    return noKeyResult;
  };
  if (text->empty()) return fail();
  auto json = nlohmann::json::parse(*text);  // a parse error reaches the caller
  if (json.is_null()) return fail();
  return json.template get<V>();
}

template <class T>
template <class V>
void DataManager<T>::SetSerializableToPrefs(const std::string& key, const V& value) {
  Store().SetString(key, nlohmann::json(value).dump());
}

}  // namespace Kestrine::Common::Modules::Data

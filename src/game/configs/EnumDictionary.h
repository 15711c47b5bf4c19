#pragma once
// A dictionary keyed by an enumeration, as a configuration asset writes it: an object with one member per key that
// it holds, {"UIButtonClick": {...}, "LevelFailed": {...}}. A key it does not hold has no entry.
#include <map>
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/TypeRegistry.h"

namespace Zelmora::Tarnwick::Configs {

template <class K, class V>
class EnumDictionary {
 public:
  using Key = K;
  using Value = V;

  /// The entry of the key, or nullptr.
  const V* Find(K key) const {
    auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
  }
  void Set(K key, V value) { _entries[key] = std::move(value); }
  std::size_t Count() const { return _entries.size(); }

  /// Registers D (a class derived from this one) with one field per name of the enumeration.
  template <class D, class Names>
  static void Register(Engine::TypeRegistry& registry, std::string fullName, const Names& names) {
    auto& info = registry.Register(std::move(fullName), typeid(D));
    info.createPlain = [] { return std::static_pointer_cast<void>(std::make_shared<D>()); };
    for (auto& [name, key] : names) {
      Engine::FieldInfo field;
      field.name = std::string(name);
      field.read = [key](void* object, const Engine::JsonView& value, Engine::ReadContext& context) {
        Engine::ReadField(static_cast<D*>(object)->_entries[key], value, context);
      };
      field.copy = [](void* to, const void* from, Engine::CopyContext&) {
        *static_cast<D*>(to) = *static_cast<const D*>(from);
      };
      registry.AddField(info, std::move(field));
    }
  }

 private:
  std::map<K, V> _entries;
};

}  // namespace Zelmora::Tarnwick::Configs

#pragma once
// The types that assets can name: components by full name ("Zelmora.Tarnwick.Mechanics.CDial") or short name
// ("CDial"), their fields and methods, plain types for configuration assets and nested records, enums by
// name, and layers by name. Each library fills it in its one RegisterTypes(registry); nothing registers itself.
//
//   registry.Add<CDial>("Zelmora.Tarnwick.Mechanics.CDial").Base<EntityComponentBase>();
//
// Add<T> also calls a public `static void Describe(TypeBuilder<T>&)` when T declares one: that is where a class lists
// its fields and methods, private ones included.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/TypeInfo.h"

namespace Engine {

template <class T>
class TypeBuilder;

class TypeRegistry {
 public:
  TypeRegistry();
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  /// The current application's registry.
  static TypeRegistry& Current();

  /// Registers T under a dotted full name; registering a type twice throws.
  template <class T>
  TypeBuilder<T> Add(std::string fullName);

  /// Registers an enum's names, so fields of it are written by name.
  template <class E>
  void Enum(std::initializer_list<std::pair<std::string_view, E>> values) {
    std::vector<std::pair<std::string, std::int64_t>> named;
    for (auto& [name, value] : values) named.emplace_back(std::string(name), static_cast<std::int64_t>(value));
    _enums[typeid(E)] = std::move(named);
  }
  const std::vector<std::pair<std::string, std::int64_t>>* EnumValues(std::type_index type) const;

  /// Layer names for templates; "Default" is layer 0.
  void AddLayer(std::string name, int layer) { _layers[std::move(name)] = layer; }
  const int* FindLayer(std::string_view name) const;

  /// By full or short name; nullptr when unknown. A short name that two types share throws, naming both.
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    return Find(typeid(T));
  }
  /// The registered type of a live component (its dynamic type), or nullptr.
  const TypeInfo* TypeOf(const Component& component) const;
  const TypeInfo* BaseOf(const TypeInfo& type) const;

  /// A new component of a registered type, named by it; throws for an unknown or abstract type.
  std::unique_ptr<Component> Create(std::string_view name) const;
  std::unique_ptr<Component> Create(const TypeInfo& type) const;

  /// Every field of the type, its bases' first.
  std::vector<const FieldInfo*> Fields(const TypeInfo& type) const;
  const FieldInfo* FindField(const TypeInfo& type, std::string_view name) const;
  const MethodInfo* FindMethod(const TypeInfo& type, std::string_view name) const;
  /// Calls a registered method on a component; false when its type has no method of that name.
  bool Invoke(Component& component, std::string_view method) const;

  /// Used by TypeBuilder.
  TypeInfo& Register(std::string fullName, std::type_index type);
  void AddField(TypeInfo& type, FieldInfo field);

 private:
  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::unordered_map<std::type_index, TypeInfo*> _byType;
  std::map<std::string, TypeInfo*, std::less<>> _byFullName;
  std::multimap<std::string, TypeInfo*, std::less<>> _byShortName;
  std::unordered_map<std::type_index, std::vector<std::pair<std::string, std::int64_t>>> _enums;
  std::map<std::string, int, std::less<>> _layers;
};

}  // namespace Engine

#include "engine/assets/TypeBuilder.h"

namespace Engine {

template <class T>
TypeBuilder<T> TypeRegistry::Add(std::string fullName) {
  TypeBuilder<T> builder(*this, Register(std::move(fullName), typeid(T)));
  if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) T::Describe(builder);
  return builder;
}

}  // namespace Engine

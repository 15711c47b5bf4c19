/*
 * Keeps one record per registered type and finds it by C++ type, full name or short name. Register
 * enters a record in all three indexes, and lookups by name or by a live component's type lead
 * back to it. Fields, FindField and FindMethod climb from that record through BaseOf, so inherited
 * members are found without being copied into the derived type.
 */
#include "engine/assets/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"

namespace Engine {

TypeRegistry::TypeRegistry() { _layers["Default"] = 0; }

TypeRegistry& TypeRegistry::Current() { return Application::Current().Static<TypeRegistry>(); }

TypeInfo& TypeRegistry::Register(std::string fullName, std::type_index type) {
  // Both checks come before anything is stored, so a refused registration leaves the indexes as
  // they were.
  if (_byType.count(type)) throw std::logic_error("type registered twice: " + fullName);
  if (_byFullName.count(fullName)) throw std::logic_error("two types named " + fullName);
  auto info = std::make_unique<TypeInfo>();
  auto dot = fullName.rfind('.');
  // Taken before fullName is moved from: "Zelmora.Tarnwick.Mechanics.CDial" gives "CDial", and a
  // name without a dot is its own short name.
  info->shortName = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
  info->fullName = std::move(fullName);
  info->type = type;
  // The record lives on the heap, so this reference and the indexes' pointers stay valid as _types
  // grows.
  auto& result = *info;
  _byType[type] = &result;
  _byFullName[result.fullName] = &result;
  // A shared short name is accepted here; only a Find by that short name throws.
  _byShortName.emplace(result.shortName, &result);
  _types.push_back(std::move(info));
  return result;
}

void TypeRegistry::AddField(TypeInfo& type, FieldInfo field) {
  // Only the type's own fields are compared, so a derived type may reuse a base's field name.
  for (auto& existing : type.fields)
    if (existing.name == field.name)
      throw std::logic_error(type.fullName + " lists the field " + field.name + " twice");
  type.fields.push_back(std::move(field));
}

const std::vector<std::pair<std::string, std::int64_t>>* TypeRegistry::EnumValues(std::type_index type) const {
  auto found = _enums.find(type);
  return found == _enums.end() ? nullptr : &found->second;
}

const int* TypeRegistry::FindLayer(std::string_view name) const {
  auto found = _layers.find(name);
  return found == _layers.end() ? nullptr : &found->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  if (auto found = _byFullName.find(name); found != _byFullName.end()) return found->second;
  auto [first, last] = _byShortName.equal_range(name);
  if (first == last) return nullptr;
  if (std::next(first) != last)
    throw std::logic_error("the short name " + std::string(name) + " is ambiguous: " + first->second->fullName +
                           " and " + std::next(first)->second->fullName);
  return first->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto found = _byType.find(type);
  return found == _byType.end() ? nullptr : found->second;
}

// The match is exact: an unregistered subclass of a registered type gives nullptr, not its base's
// record.
const TypeInfo* TypeRegistry::TypeOf(const Component& component) const { return Find(typeid(component)); }

const TypeInfo* TypeRegistry::BaseOf(const TypeInfo& type) const { return type.base ? Find(*type.base) : nullptr; }

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
  auto* type = Find(name);
  if (!type) throw std::invalid_argument("unknown type " + std::string(name));
  return Create(*type);
}

std::unique_ptr<Component> TypeRegistry::Create(const TypeInfo& type) const {
  if (!type.createComponent) throw std::invalid_argument(type.fullName + " is not a component that can be created");
  auto component = type.createComponent();
  component->SetTypeName(type.shortName);
  return component;
}

std::vector<const FieldInfo*> TypeRegistry::Fields(const TypeInfo& type) const {
  std::vector<const TypeInfo*> chain;
  // Collected from the type up to its root, at most 64 levels, then walked in reverse to put base
  // fields first.
  for (auto* at = &type; at && chain.size() < 64; at = BaseOf(*at)) chain.push_back(at);
  std::vector<const FieldInfo*> fields;
  for (auto level = chain.rbegin(); level != chain.rend(); ++level)
    for (auto& field : (*level)->fields) fields.push_back(&field);
  return fields;
}

const FieldInfo* TypeRegistry::FindField(const TypeInfo& type, std::string_view name) const {
  // The search starts at the type itself, so its field hides a base's of the same name, though
  // Fields lists both.
  for (auto* at = &type; at; at = BaseOf(*at))
    for (auto& field : at->fields)
      if (field.name == name) return &field;
  return nullptr;
}

const MethodInfo* TypeRegistry::FindMethod(const TypeInfo& type, std::string_view name) const {
  for (auto* at = &type; at; at = BaseOf(*at))
    for (auto& method : at->methods)
      if (method.name == name) return &method;
  return nullptr;
}

bool TypeRegistry::Invoke(Component& component, std::string_view method) const {
  auto* type = TypeOf(component);
  auto* found = type ? FindMethod(*type, method) : nullptr;
  if (!found) return false;
  found->call(component);
  return true;
}

}  // namespace Engine

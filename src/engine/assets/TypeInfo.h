#pragma once
// What the registry knows of one registered type. The field list is the only one: loading from JSON and copying an
// instance both walk it. An object pointer passed to a field is a Component* for component types and a T* otherwise.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class JsonView;
class ReadContext;
class CopyContext;

struct FieldInfo {
  std::string name;
  std::function<void(void* object, const JsonView& value, ReadContext& context)> read;
  std::function<void(void* to, const void* from, CopyContext& context)> copy;
  /// A secret (an account key): no message shows its value.
  bool secret = false;
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&)> call;
};

struct TypeInfo {
  std::string fullName;   // "Zelmora.Tarnwick.Mechanics.CDial"
  std::string shortName;  // "CDial"
  std::type_index type = typeid(void);
  std::optional<std::type_index> base;  // a registered base, whose fields and methods this type inherits
  std::vector<FieldInfo> fields;        // declared by this type itself
  std::vector<MethodInfo> methods;
  std::function<std::unique_ptr<Component>()> createComponent;  // set for constructible components
  std::function<std::shared_ptr<void>()> createPlain;           // set for constructible plain types
  /// Runs after a configuration asset or a nested record of this type is read: it may correct the object, load
  /// what it names through the context, or throw through value.Fail to refuse it.
  std::function<void(void* object, const JsonView& value, ReadContext& context)> check;
  bool isComponent = false;
};

}  // namespace Engine

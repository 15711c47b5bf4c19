#pragma once
// Declares one registered type: its base, fields and methods. Returned by TypeRegistry::Add and handed to
// a class's `static void Describe(TypeBuilder<T>&)`.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Component.h"

namespace Engine {

class TypeRegistry;

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeRegistry& registry, TypeInfo& info) : _registry(registry), _info(info) {
    if constexpr (std::is_base_of_v<Component, T>) {
      _info.isComponent = true;
      if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        _info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    } else if constexpr (std::is_default_constructible_v<T>) {
      _info.createPlain = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
  }

  /// A registered base whose fields and methods T inherits; it may be registered before or after T.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    _info.base = typeid(B);
    return *this;
  }

  template <class M, class C>
  TypeBuilder& Field(std::string name, M C::*member) {
    return MemberField(std::move(name), member, false);
  }

  /// A field that holds a secret (an account key): the errors of reading it name the field and what is wrong, never
  /// its value, and those of a configuration file with such a field quote none of the file.
  template <class M, class C>
  TypeBuilder& SecretField(std::string name, M C::*member) {
    return MemberField(std::move(name), member, true);
  }

  /// A field read and copied through accessors, for a value the object must take in through its setter (an
  /// animator's controller): `get(const T&)` returns the value, `set(T&, value)` takes one.
  template <class Get, class Set>
  TypeBuilder& Property(std::string name, Get get, Set set) {
    using M = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
    FieldInfo field;
    field.name = std::move(name);
    field.read = [set](void* object, const JsonView& value, ReadContext& context) {
      M read{};
      ReadField(read, value, context);
      set(Self(object), std::move(read));
    };
    field.copy = [get, set](void* to, const void* from, CopyContext& context) {
      M copied{};
      CopyField(copied, get(Self(const_cast<void*>(from))), context);
      set(Self(to), std::move(copied));
    };
    AddField(std::move(field));
    return *this;
  }

  /// A method that templates can bind by name (a button's click); its result, if any, is dropped.
  template <class R, class C>
  TypeBuilder& Method(std::string name, R (C::*method)()) {
    static_assert(std::is_base_of_v<Component, T>, "methods are called on components");
    _info.methods.push_back(
        {std::move(name), [method](Component& component) { (void)(dynamic_cast<T&>(component).*method)(); }});
    return *this;
  }

  /// What the loader does with a freshly read plain object: clamp a value, or refuse it with value.Fail(...).
  TypeBuilder& Check(void (*check)(T& object, const JsonView& value)) {
    static_assert(!std::is_base_of_v<Component, T>, "checks are for configuration assets and records");
    _info.check = [check](void* object, const JsonView& value, ReadContext&) {
      check(*static_cast<T*>(object), value);
    };
    return *this;
  }
  /// The same for a check that loads the assets its object names.
  TypeBuilder& Check(void (*check)(T& object, const JsonView& value, ReadContext& context)) {
    static_assert(!std::is_base_of_v<Component, T>, "checks are for configuration assets and records");
    _info.check = [check](void* object, const JsonView& value, ReadContext& context) {
      check(*static_cast<T*>(object), value, context);
    };
    return *this;
  }

  const TypeInfo& Info() const { return _info; }

 private:
  static T& Self(void* object) {
    if constexpr (std::is_base_of_v<Component, T>)
      return dynamic_cast<T&>(*static_cast<Component*>(object));
    else
      return *static_cast<T*>(object);
  }
  void AddField(FieldInfo field);

  template <class M, class C>
  TypeBuilder& MemberField(std::string name, M C::*member, bool secret) {
    static_assert(std::is_base_of_v<C, T>, "a field of the type or of one of its bases");
    FieldInfo field;
    field.name = std::move(name);
    field.read = [member, secret](void* object, const JsonView& value, ReadContext& context) {
      if (secret)
        ReadField(Self(object).*member, value.Concealed(), context);
      else
        ReadField(Self(object).*member, value, context);
    };
    field.copy = [member](void* to, const void* from, CopyContext& context) {
      CopyField(Self(to).*member, Self(const_cast<void*>(from)).*member, context);
    };
    field.secret = secret;
    AddField(std::move(field));
    return *this;
  }

  TypeRegistry& _registry;
  TypeInfo& _info;
};

}  // namespace Engine

#include "engine/assets/TypeRegistry.h"

namespace Engine {

template <class T>
void TypeBuilder<T>::AddField(FieldInfo field) {
  _registry.AddField(_info, std::move(field));
}

}  // namespace Engine

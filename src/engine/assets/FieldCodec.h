#pragma once
// How one field's value is read from JSON and copied, chosen by its C++ type. The leaf readers live in
// FieldCodec.cpp; only the dispatch is a template here.
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/ArtReference.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/JsonView.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Curve.h"

namespace Engine {

void ReadLeaf(bool& out, const JsonView& value);
void ReadLeaf(std::string& out, const JsonView& value);
void ReadLeaf(Vector2& out, const JsonView& value);
void ReadLeaf(Vector3& out, const JsonView& value);
void ReadLeaf(Vector4& out, const JsonView& value);
/// {"x", "y", "width", "height"} (members left out keep their value) or [x, y, width, height].
void ReadLeaf(Rect& out, const JsonView& value);
/// A list of keys [{"time", "value", "inTangent", "outTangent"}, ...]; the tangents default to 0.
void ReadLeaf(Curve& out, const JsonView& value);
/// Euler angles in degrees, [x, y, z], applied as Transform::SetLocalEulerAngles does.
void ReadLeaf(Quaternion& out, const JsonView& value);
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with channels 0..1.
void ReadLeaf(Color& out, const JsonView& value);
/// A number that a float can hold; a larger one is out of range.
float ReadFloat(const JsonView& value);
std::int64_t ReadInteger(const JsonView& value, std::int64_t min, std::int64_t max);
/// For a float field that code takes as a whole number: fails at `field` of `object` unless `number` lies within
/// the range of an int, outside which the conversion is undefined.
void RequireIntRange(const JsonView& object, std::string_view field, float number);
std::int64_t ReadEnum(std::type_index type, const JsonView& value, ReadContext& context);
ArtReference ReadArt(const JsonView& value, ReadContext& context);
/// A registered plain type, member by member; an unknown member is an error.
void ReadStruct(void* object, std::type_index type, const JsonView& value, ReadContext& context);
void CopyStruct(void* to, const void* from, std::type_index type, CopyContext& context);
/// "no component CDial on object "Dial"" for a reference to a component that is not there.
[[noreturn]] void FailMissingComponent(std::type_index type, const JsonView& value, ReadContext& context);

namespace detail {

template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class M>
struct IsMap : std::false_type {};
template <class V, class C, class A>
struct IsMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class M>
struct IsAssetReference : std::false_type {};
template <class T>
struct IsAssetReference<AssetReference<T>> : std::true_type {
  using Target = T;
};

template <class M>
constexpr bool IsLeaf = std::is_same_v<M, bool> || std::is_same_v<M, std::string> || std::is_same_v<M, Vector2> ||
                        std::is_same_v<M, Vector3> || std::is_same_v<M, Vector4> || std::is_same_v<M, Quaternion> ||
                        std::is_same_v<M, Color> || std::is_same_v<M, Rect> || std::is_same_v<M, Curve>;

template <class M>
constexpr bool IsStruct = std::is_class_v<M> && !IsLeaf<M> && !IsRef<M>::value && !IsVector<M>::value &&
                          !IsMap<M>::value && !IsAssetReference<M>::value && !std::is_same_v<M, ArtReference>;

/// Whether copying needs more than assignment: it holds references that may point inside the copied tree.
template <class M>
constexpr bool NeedsDeepCopy() {
  if constexpr (IsRef<M>::value || IsStruct<M>)
    return true;
  else if constexpr (IsVector<M>::value)
    return NeedsDeepCopy<typename M::value_type>();
  else if constexpr (IsMap<M>::value)
    return NeedsDeepCopy<typename M::mapped_type>();
  else
    return false;
}

}  // namespace detail

template <class M>
void ReadField(M& out, const JsonView& value, ReadContext& context) {
  if constexpr (detail::IsLeaf<M>) {
    ReadLeaf(out, value);
  } else if constexpr (std::is_enum_v<M>) {
    out = static_cast<M>(ReadEnum(typeid(M), value, context));
  } else if constexpr (std::is_integral_v<M>) {
    out = static_cast<M>(ReadInteger(value, static_cast<std::int64_t>(std::numeric_limits<M>::min()),
                                     static_cast<std::int64_t>(std::numeric_limits<M>::max())));
  } else if constexpr (std::is_same_v<M, float>) {
    out = ReadFloat(value);
  } else if constexpr (std::is_floating_point_v<M>) {
    out = static_cast<M>(value.Number());
  } else if constexpr (detail::IsRef<M>::value) {
    using T = typename detail::IsRef<M>::Target;
    if (value.IsNull()) {
      out = M();
    } else if constexpr (std::is_same_v<T, SceneObject>) {
      out = M(context.ResolveObject(value));
    } else {
      auto* found = context.ResolveObject(value).template GetComponent<T>();
      if (!found) FailMissingComponent(typeid(T), value, context);
      out = M(found);
    }
  } else if constexpr (detail::IsVector<M>::value) {
    out.clear();
    for (std::size_t i = 0, n = value.Size(); i < n; ++i) {
      typename M::value_type element{};
      ReadField(element, value.At(i), context);
      out.push_back(std::move(element));
    }
  } else if constexpr (detail::IsMap<M>::value) {
    // Named values, such as a material's properties: {"_Desaturate": 1}.
    if (!value.IsObject()) value.Expected("an object of named values");
    out.clear();
    for (auto& key : value.Keys()) {
      typename M::mapped_type element{};
      ReadField(element, value.Member(key), context);
      out.emplace(key, std::move(element));
    }
  } else if constexpr (detail::IsAssetReference<M>::value) {
    using T = typename detail::IsAssetReference<M>::Target;
    if (value.IsNull())
      out = M();
    else
      out = M(value.String(), std::static_pointer_cast<const T>(context.LoadAsset(typeid(T), value)));
  } else if constexpr (std::is_same_v<M, ArtReference>) {
    out = ReadArt(value, context);
  } else {
    static_assert(detail::IsStruct<M>, "a field of a type that assets cannot hold");
    ReadStruct(&out, typeid(M), value, context);
  }
}

template <class M>
void CopyField(M& to, const M& from, CopyContext& context) {
  if constexpr (!detail::NeedsDeepCopy<M>()) {
    to = from;
  } else if constexpr (detail::IsRef<M>::value) {
    using T = typename detail::IsRef<M>::Target;
    auto* mapped = from ? context.Map(from.TryGet()) : nullptr;
    to = mapped ? M(dynamic_cast<T*>(mapped)) : from;
  } else if constexpr (detail::IsVector<M>::value) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], context);
  } else if constexpr (detail::IsMap<M>::value) {
    to.clear();
    for (auto& [key, element] : from) CopyField(to[key], element, context);
  } else {
    to = from;
    CopyStruct(&to, &from, typeid(M), context);
  }
}

}  // namespace Engine

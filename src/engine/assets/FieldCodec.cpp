/*
 * Turns JSON values into C++ field values, the non-template half of the dispatch in ReadField and
 * CopyField. ReadField picks a reader by the field's type; ReadStruct looks each key up in the
 * type registry and calls that field's reader, which can come back to ReadStruct for a nested
 * struct. A value that does not fit ends in JsonView::Fail or Expected, which throw an AssetError
 * at the value's place, so a reader that returns has a usable result. The context supplies what
 * JSON alone cannot: the registry, the art folder, scene objects and other assets.
 */
#include "engine/assets/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>

#include "engine/assets/AssetError.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {
namespace {

// The length must match exactly. IsArray is asked first because Size() on another kind of value
// would fail with its own "a list" instead of the shape in `what`. A wrong item fails in ReadFloat
// at its own index.
std::vector<float> ReadFloats(const JsonView& value, std::size_t count, const char* what) {
  if (!value.IsArray() || value.Size() != count) value.Expected(what);
  std::vector<float> numbers;
  for (std::size_t i = 0; i < count; ++i) numbers.push_back(ReadFloat(value.At(i)));
  return numbers;
}

/// The members of a small object of numbers; members left out keep their value.
void ReadNamedFloats(const JsonView& value, std::initializer_list<std::pair<std::string_view, float*>> members,
                     const char* what) {
  for (auto& key : value.Keys()) {
    auto found = std::find_if(members.begin(), members.end(), [&](auto& member) { return member.first == key; });
    if (found == members.end()) {
      // The message lists the accepted names, and going through Member(key) places the error at
      // the misspelt key rather than at the whole object.
      std::string names;
      for (auto& member : members) names += (names.empty() ? "" : ", ") + std::string(member.first);
      value.Member(key).Fail("unknown key of " + std::string(what) + " (expected " + names + ")");
    }
    *found->second = ReadFloat(value.Member(key));
  }
}

const TypeInfo& StructType(std::type_index type, const JsonView& value, const TypeRegistry& registry) {
  auto* info = registry.Find(type);
  if (!info) value.Fail(std::string("the type ") + type.name() + " is not registered");
  return *info;
}

}  // namespace

void ReadLeaf(bool& out, const JsonView& value) { out = value.Bool(); }
void ReadLeaf(std::string& out, const JsonView& value) { out = value.String(); }

void ReadLeaf(Vector2& out, const JsonView& value) {
  auto n = ReadFloats(value, 2, "[x, y]");
  out = {n[0], n[1]};
}

void ReadLeaf(Vector3& out, const JsonView& value) {
  auto n = ReadFloats(value, 3, "[x, y, z]");
  out = {n[0], n[1], n[2]};
}

void ReadLeaf(Vector4& out, const JsonView& value) {
  auto n = ReadFloats(value, 4, "[x, y, z, w]");
  out = {n[0], n[1], n[2], n[3]};
}

void ReadLeaf(Rect& out, const JsonView& value) {
  // The list form sets all four members, while the object form may set just some of them.
  if (value.IsArray()) {
    auto n = ReadFloats(value, 4, "[x, y, width, height]");
    out = {n[0], n[1], n[2], n[3]};
    return;
  }
  if (!value.IsObject()) value.Expected("a rectangle {\"x\", \"y\", \"width\", \"height\"} or [x, y, width, height]");
  ReadNamedFloats(value, {{"x", &out.x}, {"y", &out.y}, {"width", &out.width}, {"height", &out.height}}, "a rectangle");
}

void ReadLeaf(Curve& out, const JsonView& value) {
  if (!value.IsArray()) value.Expected("a list of keys [{\"time\", \"value\"}, ...]");
  // Keys gather in a local list, so `out` is replaced only after the last one has been read
  // without an error.
  std::vector<Keyframe> keys;
  for (std::size_t i = 0, n = value.Size(); i < n; ++i) {
    auto json = value.At(i);
    if (!json.IsObject()) json.Expected("a key {\"time\", \"value\", \"inTangent\", \"outTangent\"}");
    // A fresh key for each item: a tangent left out gets the type's default, not the previous
    // key's value.
    Keyframe key;
    ReadNamedFloats(
        json,
        {{"time", &key.time}, {"value", &key.value}, {"inTangent", &key.inTangent}, {"outTangent", &key.outTangent}},
        "a keyframe");
    json.Member("time");  // a key without a time or a value is a slip, not a key at 0
    json.Member("value");
    keys.push_back(key);
  }
  out = Curve(std::move(keys));
}

void ReadLeaf(Quaternion& out, const JsonView& value) {
  auto n = ReadFloats(value, 3, "euler angles in degrees [x, y, z]");
  // The same order as Transform::SetLocalEulerAngles: z, then x, then y.
  auto radians = glm::radians(Vector3(n[0], n[1], n[2]));
  // The rightmost factor of a quaternion product turns first, so this applies z, then x, then y.
  // Another order would change rotations that mix axes.
  out = glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
        glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

void ReadLeaf(Color& out, const JsonView& value) {
  if (value.IsString()) {
    // FromHex knows nothing of the file, so its exception is turned into an AssetError that names
    // the place.
    try {
      out = Color::FromHex(value.String().c_str());
    } catch (const std::invalid_argument&) {
      value.Expected("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    return;
  }
  if (!value.IsArray() || (value.Size() != 3 && value.Size() != 4))
    value.Expected("a colour \"#RRGGBB\" or [r, g, b, a]");
  auto n = ReadFloats(value, value.Size(), "[r, g, b, a]");
  // Three channels mean opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
  out = Color(n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f);
}

float ReadFloat(const JsonView& value) {
  // A double past the largest float has no float to become: the conversion is undefined, in practice infinite.
  const double number = value.Number();
  // The largest float is about 3.4e38, so 1e39 is refused here, before the cast.
  if (std::abs(number) > std::numeric_limits<float>::max())
    value.Fail("out of range: " + value.Text() + " is more than a float holds");
  return static_cast<float>(number);
}

// Both bounds are inclusive. ReadField passes the limits of the field's own type: for an 8-bit
// unsigned field 255 is read and 256 fails instead of wrapping to 0.
std::int64_t ReadInteger(const JsonView& value, std::int64_t min, std::int64_t max) {
  auto number = value.Int();
  if (number < min || number > max)
    value.Fail("out of range: " + value.Text() + " is not within " + std::to_string(min) + ".." + std::to_string(max));
  return number;
}

void RequireIntRange(const JsonView& object, std::string_view field, float number) {
  // The upper bound is exclusive because 2^31 is one past the largest int, and a float cannot hold
  // that largest int exactly. A NaN fails both comparisons and so is refused too.
  if (number >= -0x1p31f && number < 0x1p31f) return;
  // A field left out of the JSON has no place of its own; the error then points at the object and
  // quotes `number`.
  auto place = object.Find(field);
  (place ? *place : object)
      .Fail("out of range: " + (place ? place->Text() : std::to_string(number)) + " is not within " +
            std::to_string(std::numeric_limits<int>::min()) + ".." + std::to_string(std::numeric_limits<int>::max()));
}

std::int64_t ReadEnum(std::type_index type, const JsonView& value, ReadContext& context) {
  auto* values = context.Registry().EnumValues(type);
  if (!values) value.Fail(std::string("the enum ") + type.name() + " is not registered");
  std::string names, numbers;
  // Both lists serve only the error messages below.
  for (auto& [name, number] : *values) {
    names += (names.empty() ? "" : ", ") + name;
    numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
  }
  if (value.IsNumber()) {
    // A value may also be given by its declared number, gaps and all; a number none of them has is refused.
    const double given = value.Number();
    // Compared as doubles, so 2.0 matches a declared 2 while 2.5 matches nothing and is refused
    // rather than truncated.
    for (auto& [name, number] : *values)
      if (given == static_cast<double>(number)) return number;
    value.Expected("one of " + names + " or their numbers " + numbers);
  }
  if (!value.IsString()) value.Expected("one of " + names);
  auto text = value.String();
  for (auto& [name, number] : *values)
    if (name == text) return number;
  value.Expected("one of " + names);
}

ArtReference ReadArt(const JsonView& value, ReadContext& context) {
  static constexpr std::string_view Under = "art/";
  ArtReference art{value.String()};
  auto folder = context.ArtFolder();
  // Without an art folder there is nothing to check against, and an empty path means no art; both
  // are accepted as they are.
  if (folder.empty() || art.Empty()) return art;
  if (!art.path.starts_with(Under) || art.path.find("..") != std::string::npos)
    value.Fail("art must be a path under art/, as in \"art/levels/bolt.svg\", got " + value.Text());
  std::error_code unreadable;  // a name the file system cannot look up is no art either
  // The folder is already the art folder, so the leading four characters "art/" are cut off before
  // the lookup. The error_code overload returns false where the other would throw.
  if (std::filesystem::is_regular_file(folder / art.AssetPath().substr(Under.size()), unreadable)) return art;
  value.Fail("no art " + value.Text() + " in the asset folder");
}

// The keys present in the JSON drive the reading, so a field left out keeps the value the object
// already had. An unknown key fails at its own place.
void ReadStruct(void* object, std::type_index type, const JsonView& value, ReadContext& context) {
  auto& registry = context.Registry();
  auto& info = StructType(type, value, registry);
  for (auto& key : value.Keys()) {
    auto* field = registry.FindField(info, key);
    if (!field) value.Member(key).Fail("unknown field of " + info.shortName);
    field->read(object, value.Member(key), context);
  }
  // Checks run after the last field is read, so they can compare fields with each other; the
  // type's own check comes first, then those of its bases.
  for (auto* checked = &info; checked; checked = registry.BaseOf(*checked))
    if (checked->check) checked->check(object, value, context);
}

// Expects `to` to have been assigned from `from` already, as CopyField does. The pass over the
// registered fields then points references inside the copied tree at their copies.
void CopyStruct(void* to, const void* from, std::type_index type, CopyContext& context) {
  auto* info = context.Registry().Find(type);
  if (!info) return;  // assignment already copied it
  for (auto* field : context.Registry().Fields(*info)) field->copy(to, from, context);
}

void FailMissingComponent(std::type_index type, const JsonView& value, ReadContext& context) {
  // An unregistered component type still gets a message, with the compiler's name for it.
  auto* info = context.Registry().Find(type);
  value.Fail("no component " + (info ? info->shortName : std::string(type.name())) + " on the object at " +
             value.Text());
}

// A null reference does not get this far: ReadField turns it into an empty Ref without asking the
// context.
SceneObject& ReadContext::ResolveObject(const JsonView& value) {
  value.Fail("a reference to a scene object is only possible in a template");
}

// As above, a null asset reference is settled in ReadField before this is called.
std::shared_ptr<const void> ReadContext::LoadAsset(std::type_index, const JsonView& value) {
  value.Fail("references to other assets are not possible here");
}

}  // namespace Engine

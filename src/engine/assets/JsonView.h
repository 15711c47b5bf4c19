#pragma once
// A read-only place in a parsed JSON file: the value, the file it came from and its JSON pointer. Every accessor
// checks the value's type and throws an AssetError naming the file and the pointer, so readers never need to.
// Keeps the JSON library's header out of the headers that include this one.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonDocument;

class JsonView {
 public:
  JsonView(std::shared_ptr<const JsonDocument> document, const nlohmann::json* node, std::string pointer,
           bool concealed = false);

  /// The file as it appears in messages, e.g. "assets/Levels/3.json".
  const std::string& File() const;
  /// The JSON pointer of this value, "" for the whole document.
  const std::string& Pointer() const { return _pointer; }
  const nlohmann::json& Node() const { return *_node; }

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;

  bool Bool() const;
  std::int64_t Int() const;
  double Number() const;
  std::string String() const;

  /// Throws unless this is an object; the member if present.
  std::optional<JsonView> Find(std::string_view key) const;
  /// Throws unless this is an object with that member.
  JsonView Member(std::string_view key) const;
  /// Member names in the file's order of the JSON library (sorted); throws unless an object.
  std::vector<std::string> Keys() const;
  /// Throws unless this is an array.
  std::size_t Size() const;
  JsonView At(std::size_t index) const;

  /// This place as a secret: its messages, and those of every value inside it, name the kind of value ("a list"),
  /// never the value itself.
  JsonView Concealed() const;

  /// The value as it is written, shortened, for messages; of a concealed value, only its kind.
  std::string Text() const;
  /// Throws an AssetError: "<file>: <pointer>: <message>".
  [[noreturn]] void Fail(const std::string& message) const;
  /// Throws "expected <what>, got <value>".
  [[noreturn]] void Expected(const std::string& what) const;

 private:
  std::shared_ptr<const JsonDocument> _document;
  const nlohmann::json* _node;
  std::string _pointer;
  bool _concealed;
};

}  // namespace Engine

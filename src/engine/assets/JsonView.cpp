/*
 * Parses JSON text into a shared document and reads it through views that know their place in it.
 * Read loads a file and hands it to Parse, which checks the nesting before the library sees the
 * text; View() then starts at the root, and Find, Member and At step down, extending the pointer
 * and passing on the concealed flag. A view shares ownership of the document, which keeps its raw
 * node pointer valid. The typed getters do not convert between kinds: a mismatch goes through
 * Expected to Fail, which throws the AssetError.
 */
#include "engine/assets/JsonView.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonDocument.h"

namespace Engine {
namespace {

// Escapes as JSON Pointer requires, so a slash in a key is not taken for a step down: "a/b"
// becomes "a~1b". Working character by character keeps the '~' of an escape from being escaped
// again.
std::string EscapeKey(std::string_view key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}

std::string LineAndColumn(const std::string& text, std::size_t byte) {
  int line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Assets nest a dozen levels deep. Reading a document, copying it and describing a value walk it by recursion, so a
// file nested much deeper is refused before that, as it would overflow the stack.
constexpr int MaxNesting = 64;

/// The byte that opens a level of nesting deeper than MaxNesting, if the text has one.
std::optional<std::size_t> TooDeep(const std::string& text) {
  int depth = 0;
  // Brackets inside strings are text and must not count as nesting.
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The 64th open level passes; the 65th returns the position of its bracket.
      if (++depth > MaxNesting) return i;
    } else if (c == ']' || c == '}') {
      // Malformed text can take this below zero; reporting that is left to the parser.
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const JsonDocument> JsonDocument::Parse(const std::string& text, std::string displayName,
                                                        bool holdsSecret) {
  if (auto deep = TooDeep(text))
    throw AssetError(displayName + ": " + LineAndColumn(text, *deep) + ": nested more than " +
                     std::to_string(MaxNesting) + " levels deep");
  try {
    // The arguments are passed by reference, so the name is moved only once parsing has succeeded
    // and is still whole in the handlers below.
    return std::make_shared<JsonDocument>(std::move(displayName), nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error& error) {
    // The library reports the byte after the one it stopped at.
    std::size_t byte = error.byte > 0 ? error.byte - 1 : 0;
    std::string what = error.what();
    auto detail = what.find("syntax error");
    // Drops the library's prefix, whose position would repeat the one given here.
    if (detail != std::string::npos) what = what.substr(detail);
    // The library quotes the token it could not read; of a secret's file that may be the secret itself.
    if (auto lastRead = what.find("; last read: '"); holdsSecret && lastRead != std::string::npos) {
      auto end = what.find('\'', lastRead + 14);
      what.erase(lastRead, end == std::string::npos ? std::string::npos : end + 1 - lastRead);
    }
    throw AssetError(displayName + ": " + LineAndColumn(text, byte) + ": bad JSON: " + what);
  } catch (const nlohmann::json::out_of_range& error) {
    // A number too large for a double, "number overflow parsing '1e999'": placed at the first such token.
    std::string what = error.what();
    // The two cuts keep what stands between the first pair of quotes, 1e999 in the example. If
    // that is not found in the text, the message goes without a position.
    auto token = what.substr(what.find('\'') + 1);
    token = token.substr(0, token.find('\''));
    auto at = text.find(token);
    throw AssetError(displayName + ": " + (at == std::string::npos ? "" : LineAndColumn(text, at) + ": ") +
                     "bad JSON: " + (holdsSecret ? "number overflow" : what.substr(what.find(']') + 2)));
  }
}

std::shared_ptr<const JsonDocument> JsonDocument::Read(const std::filesystem::path& file, std::string displayName,
                                                       bool holdsSecret) {
  // Binary mode keeps line endings as they are, so byte offsets match the file.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw AssetError(displayName + ": cannot be read");
  std::stringstream text;
  // An empty file gives an empty text, which Parse reports as bad JSON.
  text << stream.rdbuf();
  return Parse(text.str(), std::move(displayName), holdsSecret);
}

// `node` must lie within `document`, as only the document is kept alive.
JsonView::JsonView(std::shared_ptr<const JsonDocument> document, const nlohmann::json* node, std::string pointer,
                   bool concealed)
    : _document(std::move(document)), _node(node), _pointer(std::move(pointer)), _concealed(concealed) {}

// The same place in the same document, but Text(), and with it the error messages built on it,
// names only the kind of value. Views reached from this one inherit that.
JsonView JsonView::Concealed() const { return JsonView(_document, _node, _pointer, true); }

const std::string& JsonView::File() const { return _document->Name(); }

bool JsonView::IsNull() const { return _node->is_null(); }
bool JsonView::IsObject() const { return _node->is_object(); }
bool JsonView::IsArray() const { return _node->is_array(); }
bool JsonView::IsString() const { return _node->is_string(); }
bool JsonView::IsNumber() const { return _node->is_number(); }

bool JsonView::Bool() const {
  if (!_node->is_boolean()) Expected("true or false");
  return _node->get<bool>();
}

std::int64_t JsonView::Int() const {
  // The unsigned case has to come first, because is_number_integer() is also true for unsigned
  // numbers. One above the int64 maximum falls through to the error instead of turning negative.
  if (_node->is_number_unsigned()) {
    if (_node->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return _node->get<std::int64_t>();
  } else if (_node->is_number_integer()) {
    return _node->get<std::int64_t>();
  } else if (_node->is_number_float()) {
    // Only a whole number inside the integer range converts: casting any other double is undefined.
    const double value = _node->get<double>();
    // 3.0 is read as 3, while 2.5 fails. The upper bound is exclusive because 2^63 itself does not
    // fit.
    if (std::trunc(value) == value && value >= -0x1p63 && value < 0x1p63) return static_cast<std::int64_t>(value);
  }
  Expected("an integer");
}

// Integers are accepted too; beyond 2^53 they may be rounded.
double JsonView::Number() const {
  if (!_node->is_number()) Expected("a number");
  return _node->get<double>();
}

std::string JsonView::String() const {
  if (!_node->is_string()) Expected("a string");
  return _node->get<std::string>();
}

// Empty only when the key is absent: a key set to null is found and gives a null view. Asking
// anything but an object is an error.
std::optional<JsonView> JsonView::Find(std::string_view key) const {
  if (!_node->is_object()) Expected("an object");
  auto found = _node->find(key);
  if (found == _node->end()) return std::nullopt;
  return JsonView(_document, &*found, _pointer + "/" + EscapeKey(key), _concealed);
}

JsonView JsonView::Member(std::string_view key) const {
  auto found = Find(key);
  // The error points at the object, since the missing key has no place.
  if (!found) Fail("missing \"" + std::string(key) + "\"");
  return *found;
}

std::vector<std::string> JsonView::Keys() const {
  if (!_node->is_object()) Expected("an object");
  std::vector<std::string> keys;
  // The library's default object type sorts its keys, so the order is alphabetical, not that of
  // the file.
  for (auto& [key, value] : _node->items()) keys.push_back(key);
  return keys;
}

std::size_t JsonView::Size() const {
  if (!_node->is_array()) Expected("a list");
  return _node->size();
}

JsonView JsonView::At(std::size_t index) const {
  // Size() also refuses anything but a list. A list of three takes 0 to 2.
  if (index >= Size()) Fail("has no item " + std::to_string(index));
  return JsonView(_document, &(*_node)[index], _pointer + "/" + std::to_string(index), _concealed);
}

std::string JsonView::Text() const {
  if (_concealed) {
    if (_node->is_object()) return "an object";
    if (_node->is_array()) return "a list";
    if (_node->is_string()) return "a string";
    if (_node->is_boolean()) return "a boolean";
    if (_node->is_number()) return "a number";
    return "null";
  }
  // dump() writes JSON, so a string appears in its quotes and differs visibly from a number: "5"
  // against 5.
  auto text = _node->dump();
  // 57 characters and three dots make 60 again.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

void JsonView::Fail(const std::string& message) const {
  // The root's pointer is empty and is shown as "/". Callers that must return a value rely on this
  // throwing.
  throw AssetError(File() + ": " + (_pointer.empty() ? "/" : _pointer) + ": " + message);
}

void JsonView::Expected(const std::string& what) const { Fail("expected " + what + ", got " + Text()); }

}  // namespace Engine

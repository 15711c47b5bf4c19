/*
 * Turns a text into a damaged copy plus a short description of the damage. Mutate parses the text,
 * and Change alters a copy of the tree at places that Collect lists as JSON pointers. Damage that
 * a tree cannot hold, such as a repeated key or raw bytes, leaves Marker in the tree and its text
 * in `splice`, so Dump must get the `splice` of the same Change call. FlipBits and Cut work on the
 * bytes without parsing. All randomness comes from the caller's generator, which advances with the
 * draws.
 */
#include "Mutations.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace Play::Damage {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

/// Stands for raw text that the JSON library would not write, until the text is spliced in after the dump.
const std::string Marker = "\x01splice\x01";

// Yields 0 to count - 1. `count` must be at least 1, so callers rule out empty containers first or
// add 1 to a size.
int Below(std::mt19937_64& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

// Returns a reference into `choices`. With a braced list that vector dies at the end of the
// statement, so the result must be copied there; Nested may keep the reference because its list is
// static.
template <class T>
const T& OneOf(std::mt19937_64& random, const std::vector<T>& choices) {
  return choices[Below(random, static_cast<int>(choices.size()))];
}

void Collect(const Json& value, const Pointer& at, std::vector<Pointer>& found) {
  // A parent comes before its children: {"a": [1]} gives "", "/a" and "/a/0". The root is listed
  // even when it is a scalar or empty, so the result is never empty.
  found.push_back(at);
  if (value.is_object())
    for (auto& [key, member] : value.items()) Collect(member, at / key, found);
  else if (value.is_array())
    for (std::size_t i = 0; i < value.size(); ++i) Collect(value[i], at / i, found);
}

/// Every place in the document whose value passes `accept`.
template <class Accept>
std::vector<Pointer> Places(const Json& root, Accept accept) {
  std::vector<Pointer> all, chosen;
  Collect(root, Pointer(), all);
  for (auto& at : all)
    if (accept(root[at])) chosen.push_back(at);
  return chosen;
}

/// A string as JSON text; bytes that are not UTF-8 become replacement characters.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Dump(const Json& root, const std::string& splice = "", int indent = 2) {
  auto text = root.dump(indent, ' ', false, Json::error_handler_t::replace);
  // The dump escapes the control characters in Marker, so the search needs the escaped form. The
  // quotes are replaced too, which lets a splice be a bare number or an array; without a marker
  // the splice is ignored.
  const auto quoted = Quoted(Marker);
  if (auto at = text.find(quoted); at != std::string::npos) text.replace(at, quoted.size(), splice);
  return text;
}

Mutation FlipBits(std::string text, std::mt19937_64& random) {
  if (text.empty()) return {"\xff", "replaced nothing by a byte 0xff"};
  std::string what = "flipped bits at";
  // One to four flips; the same bit can be drawn twice, which restores it. Flipping bit 1 of 'a'
  // (0x61) gives 'c' (0x63).
  for (int flips = 1 + Below(random, 4); flips > 0; --flips) {
    const auto at = static_cast<std::size_t>(Below(random, static_cast<int>(text.size())));
    text[at] = static_cast<char>(text[at] ^ (1 << Below(random, 8)));
    what += ' ';
    what += std::to_string(at);
  }
  return {text, what};
}

Mutation Cut(const std::string& text, std::mt19937_64& random) {
  // The + 1 makes the full length a possible cut and keeps the draw valid for an empty text.
  const auto at = static_cast<std::size_t>(Below(random, static_cast<int>(text.size()) + 1));
  return {text.substr(0, at), "cut at byte " + std::to_string(at) + " of " + std::to_string(text.size())};
}

/// Nesting as text: the JSON library writes and frees nesting by recursion, which a deep enough value overflows.
std::string Nested(std::mt19937_64& random, int depth) {
  static const std::vector<std::pair<std::string, std::string>> shapes{
      {"[", "]"}, {"{\"a\": ", "}"}, {"{\"name\": \"deep\", \"children\": [", "]}"}};
  const auto& [open, close] = OneOf(random, shapes);
  std::string text;
  for (int level = 0; level < depth; ++level) text += open;
  // "[" also ends in '[', so it has to be tested first to get the plain 1. Depth 2 gives [[1]] or
  // {"a": {"a": 1}}; the "children" shape opens an object and an array per level.
  text += open == "[" ? "1" : open.back() == '[' ? "{\"name\": \"deep\"}" : "1";
  for (int level = 0; level < depth; ++level) text += close;
  return text;
}

/// One change to a parsed document; false when the document has no place for it.
bool Change(Json& root, std::mt19937_64& random, std::string& splice, std::string& what) {
  // These pointers describe the tree before the change. The cases that return false do so before
  // they write to `root`.
  auto any = Places(root, [](const Json&) { return true; });
  auto members = Places(root, [](const Json& v) { return v.is_object() && !v.empty(); });
  auto numbers = Places(root, [](const Json& v) { return v.is_number(); });
  auto strings = Places(root, [](const Json& v) { return v.is_string(); });
  auto arrays = Places(root, [](const Json& v) { return v.is_array() && !v.empty(); });
  auto at = OneOf(random, any);
  switch (Below(random, 10)) {
    case 0: {  // a deleted key
      if (members.empty()) return false;
      auto& object = root[OneOf(random, members)];
      // The key is copied, since erasing the member destroys the original, which the description
      // still needs.
      auto key = std::next(object.begin(), Below(random, static_cast<int>(object.size()))).key();
      object.erase(key);
      what = "deleted a key \"" + key + "\"";
      return true;
    }
    case 1: {  // a key twice, the second with another value, which the reader takes
      if (members.empty()) return false;
      auto place = OneOf(random, members);
      auto& object = root[place];
      auto key = std::next(object.begin(), Below(random, static_cast<int>(object.size()))).key();
      // A Json object holds a key once, so the second copy goes in under Marker and Dump renames
      // it. Insertion order is kept, so it comes last: {"a": 1, "b": 2} can become {"a": 1, "b":
      // 2, "a": 0}.
      object[Marker] = OneOf<Json>(random, {nullptr, 0, -1, "x", Json::array(), Json::object(), object[key]});
      splice = Json(key).dump();
      what = "duplicated the key \"" + key + "\" in " + place.to_string();
      return true;
    }
    case 2:  // a value of another type
      root[at] = OneOf<Json>(random, {nullptr, true, false, 0, -1, 0.5, "", "text", Json::array(), Json::object(),
                                      Json::array({1, 2}), Json{{"type", "Camera"}}});
      what = "set " + at.to_string() + " to " + root[at].dump();
      return true;
    case 3: {  // a huge number, also past what the reader can hold
      // Three times in four a number is replaced if there is one; otherwise `at` stays wherever it
      // was drawn, possibly the whole document.
      if (!numbers.empty() && Below(random, 4) != 0) at = OneOf(random, numbers);
      splice = OneOf<std::string>(random, {"1e308", "-1e308", "1e999", "-1e999", "9223372036854775807",
                                           "-9223372036854775808", "18446744073709551615", "18446744073709551616",
                                           "2147483648", "-2147483649", "4294967295", "1e-320", "-0"});
      root[at] = Marker;
      what = "set " + at.to_string() + " to " + splice;
      return true;
    }
    case 4: {  // deep nesting
      const int depth = OneOf<int>(random, {64, 1000, 20000});
      splice = Nested(random, depth);
      // The tree holds just the short marker, so dumping it does not recurse into the nesting.
      root[at] = Marker;
      what = "nested " + at.to_string() + " " + std::to_string(depth) + " deep";
      return true;
    }
    case 5: {  // bytes that are not UTF-8 inside a string
      if (strings.empty()) return false;
      at = OneOf(random, strings);
      const auto bad = OneOf<std::string>(random, {"\xff", "\xc3", "\xed\xa0\x80", "\xc0\xaf", "\xf8\x88\x80\x80\x80"});
      auto text = root[at].get<std::string>();
      const auto cut = static_cast<std::size_t>(Below(random, static_cast<int>(text.size()) + 1));
      // With "abc", a cut at 1 and the byte 0xff, the head is "a without its closing quote and the
      // tail is bc", so the bad byte lands inside one string. A cut within a multi-byte character
      // turns its halves into replacement characters.
      auto head = Quoted(text.substr(0, cut));
      head.pop_back();  // its closing quote
      splice = head + bad + Quoted(text.substr(cut)).substr(1);
      root[at] = Marker;
      what = "put bytes that are not UTF-8 into " + at.to_string();
      return true;
    }
    case 6: {  // an odd string
      if (!strings.empty()) at = OneOf(random, strings);
      // The explicit length 8 keeps the characters after the zero byte.
      root[at] = OneOf<std::string>(
          random, {"", std::string(100000, 'w'), "../../../../etc/passwd", "/etc/passwd", "%s%s%n",
                   std::string("nul\0here", 8), "Levels/1", "gui/LobbyScreen", "#GGGGGG", "\u00e9\u4e2d\U0001F600"});
      what = "set " + at.to_string() + " to an odd string";
      return true;
    }
    case 7: {  // an array shortened, lengthened, emptied or reversed
      if (arrays.empty()) return false;
      at = OneOf(random, arrays);
      auto& array = root[at];
      const auto index = static_cast<std::size_t>(Below(random, static_cast<int>(array.size())));
      switch (Below(random, 4)) {
        case 0:
          array.erase(index);
          break;
        case 1:
          // The copy goes in beside its original: [1, 2, 3] with index 1 becomes [1, 2, 2, 3].
          array.insert(array.begin() + static_cast<std::ptrdiff_t>(index), array[index]);
          break;
        case 2:
          array.clear();
          break;
        default:
          std::reverse(array.begin(), array.end());
      }
      what = "changed the array " + at.to_string();
      return true;
    }
    case 8: {  // two values swapped
      auto other = OneOf(random, any);
      // A value cannot trade places with one that it contains. The test compares path text, so it
      // also turns down neighbours such as /1 and /10, and the root, whose path is empty; the
      // caller then tries again.
      if (at == other || at.to_string().starts_with(other.to_string()) || other.to_string().starts_with(at.to_string()))
        return false;
      std::swap(root[at], root[other]);
      what = "swapped " + at.to_string() + " and " + other.to_string();
      return true;
    }
    default: {  // damage inside a string that holds JSON of its own, as the saved lists do
      if (strings.empty()) return false;
      at = OneOf(random, strings);
      auto inner = Json::parse(root[at].get<std::string>(), nullptr, false);
      // A string such as "12" parses as a bare number and is passed over; an object or array is
      // required.
      if (inner.is_discarded() || !inner.is_structured()) return false;
      std::string innerSplice, innerWhat;
      if (!Change(inner, random, innerSplice, innerWhat)) return false;
      // The inner splice is resolved here, so the outer one stays empty. The outer dump escapes
      // this text again and replaces bytes in it that are not UTF-8.
      root[at] = Dump(inner, innerSplice, -1);
      what = "inside the text of " + at.to_string() + ": " + innerWhat;
      return true;
    }
  }
}

}  // namespace

Mutation Mutate(const std::string& text, std::mt19937_64& random) {
  auto root = Json::parse(text, nullptr, false);
  // Text that does not parse always goes this way, and one in five that does.
  if (root.is_discarded() || Below(random, 5) == 0)
    return Below(random, 2) ? FlipBits(text, random) : Cut(text, random);
  // A try can fail for lack of a place: for the document 1, six of the ten kinds do. A retry draws
  // a new kind on a fresh copy, and after 20 failures the bytes are damaged instead.
  for (int tries = 0; tries < 20; ++tries) {
    auto changed = root;
    std::string splice, what;
    if (Change(changed, random, splice, what)) return {Dump(changed, splice), what};
  }
  return FlipBits(text, random);
}

}  // namespace Play::Damage

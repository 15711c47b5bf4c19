#pragma once
// A parsed JSON file, shared by the views into it. Only .cpp files include this: it brings in the JSON library.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonView.h"

namespace Engine {

class JsonDocument : public std::enable_shared_from_this<JsonDocument> {
 public:
  JsonDocument(std::string displayName, nlohmann::json root) : _name(std::move(displayName)), _root(std::move(root)) {}

  /// Parses `text`; bad JSON throws an AssetError with the line and column. The errors of a text that holds a secret
  /// quote none of it.
  static std::shared_ptr<const JsonDocument> Parse(const std::string& text, std::string displayName,
                                                   bool holdsSecret = false);
  /// Reads and parses a file; a missing or unreadable file throws an AssetError naming it.
  static std::shared_ptr<const JsonDocument> Read(const std::filesystem::path& file, std::string displayName,
                                                  bool holdsSecret = false);

  const std::string& Name() const { return _name; }
  const nlohmann::json& Root() const { return _root; }
  JsonView View() const { return JsonView(shared_from_this(), &_root, ""); }

 private:
  std::string _name;
  nlohmann::json _root;
};

}  // namespace Engine

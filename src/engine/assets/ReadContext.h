#pragma once
// What a field reader may ask while it loads: the registry, objects of the same template by path, other assets.
#include <filesystem>
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"

namespace Engine {

class TypeRegistry;
class JsonView;
class SceneObject;

class ReadContext {
 public:
  explicit ReadContext(const TypeRegistry& registry) : _registry(registry) {}
  virtual ~ReadContext() = default;
  const TypeRegistry& Registry() const { return _registry; }

  /// The object of the same template at the path that `value` holds ("" is the template's root); throws an
  /// AssetError when there is none, or when references to objects make no sense here.
  virtual SceneObject& ResolveObject(const JsonView& value);
  /// Another asset of `type` (a Template or a registered plain type) at the path that `value` holds.
  virtual std::shared_ptr<const void> LoadAsset(std::type_index type, const JsonView& value);
  /// Where art references point; empty when art is not checked.
  virtual std::filesystem::path ArtFolder() const { return {}; }

 private:
  const TypeRegistry& _registry;
};

/// Maps what a copied tree referred to inside itself onto the copy.
class CopyContext {
 public:
  explicit CopyContext(const TypeRegistry& registry) : _registry(registry) {}
  virtual ~CopyContext() = default;
  const TypeRegistry& Registry() const { return _registry; }
  /// The copy of an object or component of the original tree, or nullptr for anything outside it.
  virtual Trackable* Map(const Trackable* original) const = 0;

 private:
  const TypeRegistry& _registry;
};

}  // namespace Engine

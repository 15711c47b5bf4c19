#pragma once
#include <memory>
#include <string>

namespace Engine {

/// A field that names another asset by path: a template (AssetReference<Template>) or a configuration asset of a
/// registered type. Loading the field loads the asset (cached, so every reference shares it).
template <class T>
class AssetReference {
 public:
  AssetReference() = default;
  AssetReference(std::string path, std::shared_ptr<const T> asset) : _path(std::move(path)), _asset(std::move(asset)) {}

  const std::string& Path() const { return _path; }
  const T* Get() const { return _asset.get(); }
  const std::shared_ptr<const T>& Shared() const { return _asset; }
  const T& operator*() const { return *_asset; }
  const T* operator->() const { return _asset.get(); }
  explicit operator bool() const { return static_cast<bool>(_asset); }
  friend bool operator==(const AssetReference& a, const AssetReference& b) { return a._asset == b._asset; }

 private:
  std::string _path;
  std::shared_ptr<const T> _asset;
};

}  // namespace Engine

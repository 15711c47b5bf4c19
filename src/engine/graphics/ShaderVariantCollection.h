#pragma once
// A configuration asset naming the renderer's shader programs and, for each, the variants the game draws with, so
// that the device can build them all before the first frame that needs them. A device does the building through its
// ShaderCompiler; warming a collection up happens once per application.
#include <string>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

/// One program and the variants of it that are built.
struct ShaderVariants {
  std::string shader;
  std::vector<std::string> variants;

  static void Describe(TypeBuilder<ShaderVariants>& type);
  friend bool operator==(const ShaderVariants&, const ShaderVariants&) = default;
};

class ShaderVariantCollection {
 public:
  static void Describe(TypeBuilder<ShaderVariantCollection>& type);

  std::vector<ShaderVariants> shaders;

  int ShaderCount() const { return static_cast<int>(shaders.size()); }
  int VariantCount() const;
  bool IsWarmedUp() const { return _warmedUp; }
  /// Has the device's compiler build every variant; a device without one has nothing to build. Later calls do
  /// nothing.
  void WarmUp() const;

 private:
  // The asset is shared and read-only; whether its programs were built is the running application's state, and an
  // application has its own copy of each asset.
  mutable bool _warmedUp = false;
};

/// The device's side: builds the programs and variants a collection names.
class ShaderCompiler {
 public:
  virtual ~ShaderCompiler() = default;
  virtual void WarmUp(const ShaderVariantCollection& collection) = 0;
};

}  // namespace Engine

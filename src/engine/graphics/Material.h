#pragma once
// How a mesh is shaded. A value: copying a material gives an independent one, so recolouring one mesh never recolours
// another.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Material {
 public:
  static void Describe(TypeBuilder<Material>& type);
  /// Geometry queue; at 3000 and above a material is drawn blended after the opaque ones.
  static constexpr int OpaqueQueue = 2000, TransparentQueue = 3000;

  Material() = default;
  explicit Material(Color color) : _color(color) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  /// Light the surface gives off itself, added after lighting.
  Color Emission() const { return _emission; }
  void SetEmission(Color emission) { _emission = emission; }

  /// Opaque unless set, or unless the colour is see-through.
  BlendMode Blend() const;
  void SetBlend(BlendMode blend) { _blend = blend; }
  int RenderQueue() const;
  void SetRenderQueue(int queue) { _renderQueue = queue; }

  float GetFloat(const std::string& name, float otherwise = 0) const;
  void SetFloat(const std::string& name, float value) { _floats[name] = value; }
  Color GetNamedColor(const std::string& name, Color otherwise = {}) const;

  bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) > 0; }
  void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }

  friend bool operator==(const Material&, const Material&) = default;

 private:
  std::string _name;
  Color _color{1, 1, 1, 1};
  Color _emission{0, 0, 0, 0};
  std::optional<BlendMode> _blend;
  std::optional<int> _renderQueue;
  std::map<std::string, float> _floats;
  std::map<std::string, Color> _colors;
  std::set<std::string> _keywords;
};

}  // namespace Engine

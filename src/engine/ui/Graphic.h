#pragma once
// Something a canvas draws and the event system can hit: a colour, a material, and whether touches stop on it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/graphics/DrawList.h"
#include "engine/tween/AlphaTarget.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {

class RectTransform;

template <class T>
class TypeBuilder;

class Graphic : public Behaviour, public AlphaTarget {
 public:
  static void Describe(TypeBuilder<Graphic>& type);
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }
  UiMaterial& Material() { return _material; }
  const UiMaterial& Material() const { return _material; }
  void SetMaterial(UiMaterial material) { _material = std::move(material); }
  /// A colour the graphic is multiplied by, on top of its own: a button's state colours set it.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  RectTransform& Rect() const;
  /// Appends the graphic's items, corners in window pixels, then lets the object's mesh effects change them.
  void Draw(std::vector<DrawItem>& items, const UiDrawContext& context) const;

 protected:
  virtual void Populate(std::vector<DrawItem>& items, const UiDrawContext& context) const = 0;
  /// The colour to draw with: own colour, tint, the groups' alpha and the material's desaturation.
  DrawItem Styled(DrawKind kind, const UiDrawContext& context) const;
  static Vector3 ToWindow(const UiDrawContext& context, Vector2 local) {
    return Vector3(context.toWindow * Vector4(local, 0, 1));
  }

 private:
  Color _color;
  Color _tint{1, 1, 1, 1};
  bool _raycastTarget = true;
  UiMaterial _material;
};

}  // namespace Engine

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// How big a canvas unit is on the screen.
template <class T>
class TypeBuilder;

class CanvasScaler final : public Component {
 public:
  static void Describe(TypeBuilder<CanvasScaler>& type);
  ScaleMode UiScaleMode() const { return _mode; }
  void SetUiScaleMode(ScaleMode mode) { _mode = mode; }
  /// Constant pixel size: screen pixels per canvas unit.
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor) { _scaleFactor = factor; }
  /// Scale with screen size: the design screen, and how much its width (0) or height (1) decides the scale.
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }

  /// Screen pixels per canvas unit on a screen of this size.
  float ScaleFor(Vector2 screen) const;

 private:
  ScaleMode _mode = ScaleMode::ConstantPixelSize;
  float _scaleFactor = 1;
  Vector2 _referenceResolution{1080, 1920};
  float _match = 0;
};

}  // namespace Engine

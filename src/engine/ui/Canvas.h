#pragma once
// The root of a tree of UI elements drawn over the screen. A root canvas covers the whole phone screen in canvas
// units (screen pixels divided by its scale factor). A nested canvas with override sorting draws in its own pass,
// ordered among the root canvases by its sorting order; one without it draws with its parent.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay };

template <class T>
class TypeBuilder;

class Canvas final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Canvas>& type);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value) { _overrideSorting = value; }
  /// Extra vertex channels the canvas's shaders read; kept for the templates, drawing needs none of them.
  void SetAdditionalShaderChannels(int channels) { _additionalShaderChannels = channels; }

  /// No enabled canvas above it.
  bool IsRoot() const;
  /// Canvas units per screen pixel, inverted: from the root canvas's scaler, 1 without one.
  float ScaleFactor() const;
  /// The root canvas's size in canvas units.
  Vector2 Size() const;
  /// The phone screen in pixels.
  static Vector2 ScreenSize();

  /// Makes sure the event system and the UI's drawing are running.
  void WhenEnabled() override;

 private:
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  int _additionalShaderChannels = 0;
};

}  // namespace Engine

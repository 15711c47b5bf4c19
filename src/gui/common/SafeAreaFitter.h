#pragma once
// Keeps a panel's anchors fitted to the device's safe area every frame, per axis and per platform setting.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

class SafeAreaFitter final : public Engine::Behaviour {
 public:
  enum class TargetPlatforms { All = 0, Android = 1, IOS = 2 };

  static void Describe(Engine::TypeBuilder<SafeAreaFitter>& type);

  void EveryFrame() override;
  /// In the editor (any development host), or set to All or Android.
  bool CorrectPlatform() const;
  /// The device's safe area, widened to the whole screen along an axis that is not fitted.
  Engine::Rect ProvideSafeArea() const;

  TargetPlatforms platforms = TargetPlatforms::All;
  bool fitHorizontaly = true;
  bool fitVerticaly = true;

 private:
  static bool InEditor();

  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Rect lastSafeArea;
};

#pragma once
// Grey tint, desaturation and custom materials for every UI graphic of a sub-tree, on behalf of an owner; each
// graphic stacks its owners' effects (GuiEffectState), so owners apply and withdraw theirs independently. One
// GuiEffect in the scene gives the grey colour and the desaturation material.
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {
class Graphic;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Utils::GuiEffect {

class GuiEffectState;

class GuiEffect final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<GuiEffect>& type);
  static GuiEffect* Instance() { return _instance.TryGet(); }

  void WhenCreated() override;
  void WhenDestroyed() override;

  static void GrayEffect(Engine::SceneObject& go, const void* effectOwner);
  static void Desaturate(Engine::SceneObject& go, const void* effectOwner, bool desaturateTextColor,
                         const Engine::UiMaterial* customMaterial = nullptr);
  static void SetCustomMaterial(Engine::SceneObject& go, const void* effectOwner, const Engine::UiMaterial& material,
                                bool recursive);
  static void Reset(Engine::SceneObject& go, const void* effectOwner);
  static void DesaturateEnable(bool enable, Engine::SceneObject& go, const void* effectOwner, bool desaturateTextColor,
                               const Engine::UiMaterial* customMaterial = nullptr);
  /// Moves the panel towards the target, each frame by the share of the time passed, then puts it there exactly.
  /// The caller runs the routine (StartRoutine).
  static Engine::Task<> AnimateSlide(Engine::Ref<Engine::RectTransform> panel, Engine::Vector2 targetPosition,
                                     float animationTime, std::function<void()> onFinish);

  /// The material with "_Desaturate" at 1 under the designer's name.
  Engine::UiMaterial DesaturateMaterial() const;
  Engine::Color GrayColor() const { return grayColor; }

 private:
  /// Logs an error when the scene has no GuiEffect.
  static bool RequireInstance(const Engine::SceneObject& go);
  static GuiEffectState* GetEffectState(Engine::SceneObject& go, Engine::Graphic& graphic, bool createIfNotExists);

  std::string desaturateMaterial = "Desaturate";
  Engine::Color grayColor{0.5f, 0.5f, 0.5f, 1};
  static inline Engine::Ref<GuiEffect> _instance;
};

}  // namespace Zelmora::Utils::GuiEffect

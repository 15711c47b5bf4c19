#pragma once
#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PointerTarget.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// An object a finger drags: freely, along x or along y within limits; it may spring back and stretch another.
class CMovableItem final : public Skarnel::Core::EntityComponent<CMovableItem>, public Engine::PointerTarget {
 public:
  /// Pressed: a press began on the item's collider and has not been released.
  Engine::ReactiveProperty<bool> IsBeginMove{false};
  /// Reached its goal (set by the distance goal); the item then stays.
  Engine::ReactiveProperty<bool> IsEndMove{false};

  bool GetAllAxis() const { return _isAllAxis; }
  bool GetXAxis() const { return _isXAxis; }
  bool GetYAxis() const { return _isYAxis; }
  float GetMin() const { return _min; }
  float GetMax() const { return _max; }
  Engine::SceneObject* GetScaled() const { return _scaled.TryGet(); }

  void OnPointerDown(const Engine::Touch&) override;
  void OnPointerUp(const Engine::Touch&) override;

  static void Describe(Engine::TypeBuilder<CMovableItem>& type) {
    type.Field("_isAllAxis", &CMovableItem::_isAllAxis)
        .Field("_isXAxis", &CMovableItem::_isXAxis)
        .Field("_isYAxis", &CMovableItem::_isYAxis)
        .Field("_isReturned", &CMovableItem::_isReturned)
        .Field("_min", &CMovableItem::_min)
        .Field("_max", &CMovableItem::_max)
        .Field("_scaled", &CMovableItem::_scaled);
  }

 protected:
  void OnComponentCreation() override;

 private:
  bool _isAllAxis = false, _isXAxis = false, _isYAxis = false, _isReturned = false;
  /// The limits of the constrained coordinate; on the x axis _max is the bound farther from 0.
  float _min = 0, _max = 0;
  /// Its vertical scale follows the item's height over [_min, _max].
  Engine::Ref<Engine::SceneObject> _scaled;
  Engine::Vector3 _startTransformPosition{0};
};

}  // namespace Zelmora::Tarnwick::Scripts::Components

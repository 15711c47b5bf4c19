#pragma once
#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/reactive/Subject.h"
#include "mechanics/movable/CMovableItem.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// Wins the level once the first item has gone far enough left and the second far enough right.
class CDistanceChecker final : public Skarnel::Core::EntityComponent<CDistanceChecker> {
 public:
  Engine::ReactiveCommand<> OnEndMove;
  Engine::ReactiveCommand<Engine::Ref<CMovableItem>> OnOneEndMove, OnTwoEndMove;

  CMovableItem* GetObjOne() const { return _objOne.TryGet(); }
  float GetDistanceOne() const { return _distanceOne; }
  CMovableItem* GetObjTwo() const { return _objTwo.TryGet(); }
  float GetDistanceTwo() const { return _distanceTwo; }
  bool GetXAxis() const { return _isXAxis; }
  bool GetYAxis() const { return _isYAxis; }

  static void Describe(Engine::TypeBuilder<CDistanceChecker>& type) {
    type.Field("_objOne", &CDistanceChecker::_objOne)
        .Field("_distanceOne", &CDistanceChecker::_distanceOne)
        .Field("_objTwo", &CDistanceChecker::_objTwo)
        .Field("_distanceTwo", &CDistanceChecker::_distanceTwo)
        .Field("_isXAxis", &CDistanceChecker::_isXAxis)
        .Field("_isYAxis", &CDistanceChecker::_isYAxis);
  }

 private:
  Engine::Ref<CMovableItem> _objOne;
  /// _objOne is done when its local x is below this.
  float _distanceOne = -3.5f;
  Engine::Ref<CMovableItem> _objTwo;
  /// _objTwo is done when its local x is above this.
  float _distanceTwo = 3.5f;
  bool _isXAxis = false;
  bool _isYAxis = false;  // read by nothing
};

}  // namespace Zelmora::Tarnwick::Scripts::Components

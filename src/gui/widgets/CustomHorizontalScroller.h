#pragma once
// A swipe control that keeps one wrapping value in [0, 1): a drag moves it, a release lets it coast, and a magnet
// may pull it towards a chosen value. It reports short taps as clicks and quick short swipes as a step to the next
// card. It runs on the game clock.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Zelmora::Gui {

class CustomHorizontalScroller final : public Engine::Behaviour,
                                       public Engine::PointerDownHandler,
                                       public Engine::PointerUpHandler,
                                       public Engine::DragHandler,
                                       public Engine::EndDragHandler {
 public:
  static void Describe(Engine::TypeBuilder<CustomHorizontalScroller>& type);

  float NormalizedValue = 0;
  /// The screen position of a click, z 0.
  Engine::Subject<Engine::Vector3> Click;
  /// +1 or -1: the direction of a quick swipe.
  Engine::Subject<float> ScrollToNext;

  float Velocity() const { return _velocity; }
  bool HighVelocity() const;
  void SetMagnetPosition(float pos);

  void OnPointerDown(Engine::PointerEventData& data) override;
  void OnPointerUp(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
  void EveryLateFrame() override;

 private:
  /// The screen width times its density: drags are measured against the design phone (1920 of these units).
  static float ScreenInches();

  float _clickThreshold = 100;
  float _clickTime = 0.3f;
  float _smallScrollTime = 0.5f;
  float _sensitivity = 1;
  float _inertia = 0.5f;
  float _highVelocityThreshold = 1;
  float _dragForce = 1;
  bool _useMagnet = false;
  float _magnetPower = 1;
  float _decelerationRate = 1;
  float _magnetPosition = 0;
  float _sideClickVelocity = 0;
  float _nextCardVelocityThreshold = 0;
  float _minDistanceToDrag = 0;
  float _minVelocityToDrag = 0;

  float _velocity = 0;
  double _startClickTime = 0;
  Engine::Vector2 _startClickPos{0, 0};
  float _dragDelta = 0;
  bool _dragging = false;
};

}  // namespace Zelmora::Gui

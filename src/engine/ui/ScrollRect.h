#pragma once
// A scroll view: a content rectangle that a finger drags inside the view (the viewport, or the scroll view's own
// rectangle), on the axes that are switched on. Released, it coasts and slows down (inertia); at the edges it either
// springs back (elastic), stops (clamped) or goes on (unrestricted). The mouse wheel scrolls it too. All motion runs
// on unscaled time in the late-frame step. Units are canvas units; the content is assumed not rotated.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

template <class T>
class TypeBuilder;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  static void Describe(TypeBuilder<ScrollRect>& type);

  RectTransform* Content() const { return _content.TryGet(); }
  void SetContent(RectTransform* content) { _content = Ref<RectTransform>(content); }
  /// The visible area: the viewport when set, else the scroll view's own rectangle.
  RectTransform& Viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = Ref<RectTransform>(viewport); }
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool on) { _horizontal = on; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool on) { _vertical = on; }
  MovementType Movement() const { return _movementType; }
  void SetMovement(MovementType type) { _movementType = type; }
  /// Seconds an elastic edge takes to spring back, roughly.
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool on) { _inertia = on; }
  /// The share of its speed the coasting content keeps after one second.
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }
  /// Canvas units per notch of the mouse wheel.
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
  void SetVerticalScrollbar(Scrollbar* bar);

  /// Canvas units a second.
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  bool Dragging() const { return _dragging; }
  void StopMovement() { _velocity = {0, 0}; }
  /// 0 at the left and bottom edges, 1 at the right and top; 0 on an axis where the content fits the view.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  /// The normalised position, whenever the content moved or changed size.
  Subject<Vector2> OnValueChanged;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void EveryLateFrame() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  struct Bounds {
    Vector2 min{0, 0}, max{0, 0};
    Vector2 Size() const { return max - min; }
  };
  bool IsActive() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  /// How far the content, moved by `delta`, would have to move back to lie within the edges.
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  void UpdateScrollbars(Vector2 offset);
  void BindScrollbars();
  Vector2 CanvasPoint(Vector2 screenPoint) const;

  Ref<RectTransform> _content, _viewport;
  bool _horizontal = true, _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  float _scrollSensitivity = 50;
  Ref<Scrollbar> _horizontalScrollbar, _verticalScrollbar;

  Vector2 _velocity{0, 0};
  bool _dragging = false;
  Vector2 _pointerStart{0, 0}, _contentStart{0, 0};
  Vector2 _previousPosition{0, 0};
  Bounds _previousContent, _previousView;
  bool _hasPrevious = false;
  CompositeDisposable _scrollbarBindings;
};

}  // namespace Engine

#pragma once
// A drag-and-inertia scroll view over one content rectangle inside the scroller's own rectangle, with elastic,
// clamped or unrestricted edges, that can recycle its items: when the view reaches the padded edge of the content it
// asks a swap handler to move an item from one end to the other, and shifts the content by that item's size so that
// nothing moves on screen. All motion is on unscaled time, in the late-frame step. Units are canvas units.
//
// The content carries one of the toolkit's layout groups (a line or a grid): the scroller takes its padding and
// spacing from it, and makes the content as long along the scroll axis as the group (and a layout element on the
// content, whose minimum wins) asks for.
#include <array>
#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class LayoutGroup;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Gui::Carousel {

struct ConditionalFloat {
  bool Condition = true;
  float Value = 0.135f;
  static void Describe(Engine::TypeBuilder<ConditionalFloat>& type);
};

class CarouselScroller : public Engine::Behaviour,
                         public Engine::InitializePotentialDragHandler,
                         public Engine::BeginDragHandler,
                         public Engine::DragHandler,
                         public Engine::EndDragHandler,
                         public Engine::ScrollHandler,
                         public Engine::CanvasElement {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  /// The size of the item a handler moved, or nothing when it moved none.
  using SwapHandler = std::function<std::optional<Engine::Vector2>()>;
  using ScrollRectEvent = Engine::Subject<Engine::Vector2>;

  static void Describe(Engine::TypeBuilder<CarouselScroller>& type);

  Engine::RectTransform* Content() const { return _content.TryGet(); }
  void SetContent(Engine::RectTransform* content) { _content = Engine::Ref<Engine::RectTransform>(content); }
  MovementType Movement() const { return _movement; }
  void SetMovement(MovementType movement) { _movement = movement; }
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float value) { _elasticity = value; }
  bool Inertia() const { return _inertia.Condition; }
  void SetInertia(bool value) { _inertia.Condition = value; }
  float DecelerationRate() const { return _inertia.Value; }
  void SetDecelerationRate(float value) { _inertia.Value = value; }
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
  bool Looped() const { return _looped; }
  void SetLooped(bool value) { _looped = value; }
  bool Locked = false;
  ScrollRectEvent& ValueChangedEvent() { return _valueChangedEvent; }
  Engine::RectTransform& ViewRect();
  Engine::Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Engine::Vector2 velocity) { _velocity = velocity; }
  Engine::Vector2 normalizedPosition();
  void SetNormalizedPosition(Engine::Vector2 value);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  bool Dragging() const { return _dragging; }
  /// The content's layout group, which gives its padding and spacing.
  Engine::LayoutGroup* Layout() const;

  void SetSwapHandlers(SwapHandler swapForward, SwapHandler swapBackward);
  /// At the end of this frame, scrolls so that `rect` is at the start of the view, swaps as far as needed, then
  /// calls `cb`. Nothing on a scroller whose own object is switched off; a second call drops the first `cb`.
  void ScrollTo(Engine::RectTransform* rect, std::function<void()> cb);
  /// Returns pooled children to their pool and destroys the others.
  void Clear();
  void SavePosition(bool resetSavedPositionOnDrag);
  void RestorePosition(bool clearAfter);
  virtual void StopMovement();
  void OnCarouselItemSwap(Engine::Vector2 contentDelta);
  void UpdatePrevData();
  /// From the layout-rebuild registry: measures again once the layout groups are laid out (the post-layout stage
  /// only).
  void Rebuild(Engine::CanvasUpdate stage) override;
  bool HasRebuiltLayout() const { return _hasRebuiltLayout; }
  bool IsActive() const;

  void OnInitializePotentialDrag(Engine::PointerEventData& data) override;
  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
  void OnScroll(Engine::PointerEventData& data) override;

  void WhenCreated() override;
  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EveryLateFrame() override;

  /// The content's anchored position.
  Engine::Vector2 ContentPosition() const;

 protected:
  struct Bounds {
    Engine::Vector2 center{0, 0}, size{0, 0};
    Engine::Vector2 Min() const { return center - size * 0.5f; }
    Engine::Vector2 Max() const { return center + size * 0.5f; }
    bool operator==(const Bounds&) const = default;
  };

  virtual Engine::Vector2 GetScrollDelta(Engine::Vector2 wheel) { return wheel; }
  virtual void SetContentAnchoredPosition(Engine::Vector2 position);
  virtual Engine::Vector2 CorrectAnchoredPosition(Engine::Vector2 position) { return position; }
  virtual void UpdateScrollbars(Engine::Vector2) {}
  virtual void ScrollContentToRect(Engine::RectTransform& rect) = 0;
  virtual bool TrySwap(Engine::Vector2 scrollRectMin, Engine::Vector2 scrollRectMax,
                       Engine::Vector2& swapedItemSize) = 0;
  virtual Engine::Vector2 CalculateOffset(Engine::Vector2 delta) = 0;
  /// 0 for a horizontal scroller, 1 for a vertical one.
  virtual int ScrollAxis() const = 0;
  /// The content's pivot and anchors at creation.
  virtual void AnchorContent();
  void SetNormalizedPosition(float value, int axis);
  /// From the bounds as they were last measured.
  float NormalizedOnAxis(int axis) const;
  void EnsureLayout();
  /// Sizes the content along the scroll axis as its layout asks and lays its views out now.
  void FitContent();
  void UpdateBounds();
  bool TrySwap();

  const Bounds& ViewBounds() const { return _viewBounds; }
  const Bounds& ContentBounds() const { return _contentBounds; }
  const Engine::RectOffset& ContentPadding() const { return _contentPadding; }
  bool MaintainTransform() const { return _maintainTransform; }
  const SwapHandler& SwapForwardHandler() const { return _swapForwardHandler; }
  const SwapHandler& SwapBackwardHandler() const { return _swapBackwardHandler; }
  bool _hasRebuiltLayout = false;

 private:
  std::optional<Engine::Vector2> ViewLocal(const Engine::PointerEventData& data);
  Engine::Task<> ScrollRoutine(Engine::Ref<Engine::RectTransform> rect);
  void EndScroll();

  Engine::Ref<Engine::RectTransform> _content;
  Engine::RectOffset _contentPadding;
  MovementType _movement = MovementType::Elastic;
  float _elasticity = 0.1f;
  ConditionalFloat _inertia;
  float _scrollSensitivity = 1;
  bool _maintainTransform = false;
  bool _looped = false;
  ScrollRectEvent _valueChangedEvent;

  Engine::Vector2 _pointerStartLocalCursor{0, 0};
  Engine::Vector2 _contentStartPosition{0, 0};
  Engine::Ref<Engine::RectTransform> _viewRect;
  std::optional<Engine::Vector2> _savedPosition;
  bool _resetSavedPositionOnDrag = false;
  Bounds _contentBounds, _viewBounds;
  Engine::Vector2 _velocity{0, 0};
  bool _dragging = false;
  Engine::Vector2 _prevPosition{0, 0};
  Bounds _prevContentBounds, _prevViewBounds;
  std::optional<Engine::Vector2> _dragCursor;
  SwapHandler _swapForwardHandler, _swapBackwardHandler;
  Engine::Task<> _scrollRoutine;
  std::function<void()> _scrollCallback;
  bool firstTime = true;
  int _fittedLayouts = -1;  // the content group's layout count when the content was last fitted
};

}  // namespace Zelmora::Gui::Carousel

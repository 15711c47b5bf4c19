#pragma once
// A horizontal scroll view that shows one page at a time. The pages are the active children of its scroll view's
// content; UpdateLayout makes each as wide as the view and puts them side by side. A released drag glides to the
// nearest page, or to the next one in the direction of a quick swipe, whether or not the scroll view coasts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

template <class T>
class TypeBuilder;

class ScrollSnap final : public Behaviour {
 public:
  static void Describe(TypeBuilder<ScrollSnap>& type);

  /// The scroll area it turns: the one set, else the one on its own object.
  ScrollRect& Scroll() const;
  int CurrentPage() const { return _currentPage; }
  int PageCount() const;
  /// Lays the pages out again, after pages were added or removed or the view changed size; keeps the current page.
  void UpdateLayout();
  /// Shows the page at once (clamped to the pages there are).
  void GoToPage(int page);
  /// Glides to the page.
  void ScrollToPage(int page);
  /// The new page's index, whenever the current page changes.
  Subject<int> OnPageChanged;

  void WhenStarted() override;
  void EveryLateFrame() override;

 private:
  float PageWidth() const;
  float TargetX(int page) const { return -page * PageWidth(); }
  void SetCurrent(int page);
  /// Follows the finger's speed along the pages, smoothed over the last few frames.
  void TrackDragSpeed(float x, float dt);

  Ref<ScrollRect> _scroll;
  int _startingPage = 0;
  float _snapSpeed = 10;                // how quickly a glide closes in, per second
  float _swipeVelocityThreshold = 200;  // canvas units a second at release above which a swipe turns the page
  int _currentPage = 0;
  int _target = -1;  // the page glided to, -1 when resting
  bool _wasDragging = false;
  float _dragStartX = 0;
  float _lastDragX = 0;
  float _dragSpeed = 0;  // canvas units a second
};

}  // namespace Engine

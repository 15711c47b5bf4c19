#pragma once
// The carousel scroller on the horizontal axis: the content starts at the left edge of the view (at its centre when
// looped) and an optional scrollbar follows it.
#include "engine/reactive/Disposable.h"
#include "gui/widgets/CarouselScroller.h"

namespace Engine {
class Scrollbar;
}

namespace Zelmora::Gui::Carousel {

class CarouselHorizontalScroller : public CarouselScroller {
 public:
  static void Describe(Engine::TypeBuilder<CarouselHorizontalScroller>& type);

  void SetScrollbar(Engine::Scrollbar* scrollbar);
  void WhenEnabled() override;
  void WhenDisabled() override;

 protected:
  Engine::Vector2 GetScrollDelta(Engine::Vector2 wheel) override;
  Engine::Vector2 CorrectAnchoredPosition(Engine::Vector2 position) override;
  void UpdateScrollbars(Engine::Vector2 offset) override;
  void ScrollContentToRect(Engine::RectTransform& rect) override;
  bool TrySwap(Engine::Vector2 scrollRectMin, Engine::Vector2 scrollRectMax, Engine::Vector2& swapedItemSize) override;
  Engine::Vector2 CalculateOffset(Engine::Vector2 delta) override;
  int ScrollAxis() const override { return 0; }
  void AnchorContent() override;

 private:
  Engine::Task<> FitToView();

  Engine::Ref<Engine::Scrollbar> _horizontalScrollbar;
  bool _alignToCenter = false;
  Engine::Disposable _scrollbarBinding;
};

}  // namespace Zelmora::Gui::Carousel

#pragma once
// The carousel scroller on the vertical axis: the content hangs from the top of the view (its centre when looped)
// and an optional scrollbar follows it.
#include "engine/reactive/Disposable.h"
#include "gui/widgets/CarouselScroller.h"

namespace Engine {
class Scrollbar;
}

namespace Zelmora::Gui::Carousel {

class CarouselVerticalScroller : public CarouselScroller {
 public:
  static void Describe(Engine::TypeBuilder<CarouselVerticalScroller>& type);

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
  int ScrollAxis() const override { return 1; }
  void AnchorContent() override;

 private:
  Engine::Ref<Engine::Scrollbar> _verticalScrollbar;
  Engine::Disposable _scrollbarBinding;
};

}  // namespace Zelmora::Gui::Carousel

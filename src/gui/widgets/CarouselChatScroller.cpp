/*
 * Stands unlooped content on the bottom centre of the view, so that it grows upward from there;
 * without content, or when looped, the vertical scroller's own anchoring applies.
 */
#include "gui/widgets/CarouselChatScroller.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Gui::Carousel {

void CarouselChatScroller::Describe(Engine::TypeBuilder<CarouselChatScroller>& type) {
  type.Base<CarouselVerticalScroller>();
}

void CarouselChatScroller::AnchorContent() {
  auto* content = Content();
  if (!content || Looped()) return CarouselVerticalScroller::AnchorContent();
  content->SetPivot({0.5f, 0});
  content->SetAnchorMin({0.5f, 0});
  content->SetAnchorMax({0.5f, 0});
}

}  // namespace Zelmora::Gui::Carousel

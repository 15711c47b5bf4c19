#pragma once
#include "gui/widgets/CarouselVerticalScroller.h"

namespace Zelmora::Gui::Carousel {

/// A vertical carousel scroller whose content stands on the bottom of the view, as a chat's newest line does.
class CarouselChatScroller final : public CarouselVerticalScroller {
 public:
  static void Describe(Engine::TypeBuilder<CarouselChatScroller>& type);

 protected:
  void AnchorContent() override;
};

}  // namespace Zelmora::Gui::Carousel

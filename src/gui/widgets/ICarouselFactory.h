#pragma once
#include <memory>

#include "gui/widgets/ICarouselItem.h"

namespace Zelmora::Gui {

/// Makes a carousel's views under its content.
template <class TData>
class ICarouselFactory {
 public:
  virtual ~ICarouselFactory() = default;
  virtual std::shared_ptr<ICarouselItem<TData>> Create(Engine::RectTransform& parent) = 0;
};

}  // namespace Zelmora::Gui

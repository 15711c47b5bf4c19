#pragma once
// One view of a carousel: the data it shows and its rectangle. Dispose frees what Init took.
namespace Engine {
class RectTransform;
}

namespace Zelmora::Gui {

template <class TData>
class ICarouselItem {
 public:
  virtual ~ICarouselItem() = default;
  virtual const TData& Data() const = 0;
  virtual void SetData(const TData& data) = 0;
  virtual Engine::RectTransform& Rect() = 0;
  virtual void Init(const TData& data) = 0;
  virtual void Clear() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Zelmora::Gui

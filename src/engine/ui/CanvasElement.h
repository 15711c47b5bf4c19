#pragma once
// Something that wants a call in the Layout stage once layout groups have been laid out, such as a scroll view that
// measures its content. Register it with LayoutRebuilder::RegisterCanvasElementForLayoutRebuild; it is called once.

namespace Engine {

enum class CanvasUpdate { Prelayout, Layout, PostLayout };

class CanvasElement {
 public:
  virtual ~CanvasElement() = default;
  virtual void Rebuild(CanvasUpdate stage) = 0;
  virtual void LayoutComplete() {}
};

}  // namespace Engine

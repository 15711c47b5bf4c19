#pragma once
// The layout-rebuild registry. Layout groups lay their children out in the Layout stage of a frame in which they were
// marked: by MarkLayoutForRebuild, by a change of their own settings, their size or their children (which they check
// at the end of each late-frame step), or by a layout element below them. Parents are laid out before children.
// Canvas elements registered for a rebuild are called after the groups, once.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasElement.h"

namespace Engine {

class Component;
class RectTransform;

class LayoutRebuilder {
 public:
  LayoutRebuilder();
  ~LayoutRebuilder();
  LayoutRebuilder(const LayoutRebuilder&) = delete;
  LayoutRebuilder& operator=(const LayoutRebuilder&) = delete;
  static LayoutRebuilder& Current();

  /// Lays out the layout groups of `rect` and those of its parents that control it, at this frame's Layout stage.
  static void MarkLayoutForRebuild(RectTransform& rect);
  /// The same, now.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  /// `element` must be a component; it is called in the next Layout stage unless it is freed first.
  static void RegisterCanvasElementForLayoutRebuild(CanvasElement& element);
  /// Takes back a registration that has not been called yet.
  static void UnRegisterCanvasElementForLayoutRebuild(CanvasElement& element);

  /// Runs what is marked; the Layout stage calls it.
  void Rebuild();

 private:
  std::vector<Ref<RectTransform>> _marked;
  std::vector<Ref<Component>> _elements;
  int _stage = 0;
};

}  // namespace Engine

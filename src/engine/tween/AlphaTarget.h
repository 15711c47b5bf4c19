#pragma once

namespace Engine {

/// Something with an opacity that tweens and animation clips can drive: the sprite renderer, UI graphics and the
/// canvas group implement it. Alpha is 0 (transparent) to 1 (opaque).
class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  /// True for a target whose alpha already multiplies down its object's subtree (a canvas group). A fade of any
  /// other target also fades the object's other targets and those of its children.
  virtual bool CoversSubtree() const { return false; }
};

}  // namespace Engine

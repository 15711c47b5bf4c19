#pragma once

namespace Engine {

/// Something with an opacity that tweens and animation clips can drive: the sprite renderer, UI graphics and the
/// canvas group implement it. Alpha is 0 (transparent) to 1 (opaque).
class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Engine

#pragma once
// Steps the animators of one application in its Animate stage; made and hooked in on first use through Of().
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Application;
class Animator;

class AnimatorRunner {
 public:
  static AnimatorRunner& Of(Application& app);
  void Add(Animator& animator) { _animators.emplace_back(&animator); }
  /// Every live animator that is enabled on an active object advances by `seconds`.
  void Step(float seconds);

 private:
  std::vector<Ref<Animator>> _animators;
  bool _registered = false;
};

}  // namespace Engine

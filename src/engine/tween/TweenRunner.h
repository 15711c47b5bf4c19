#pragma once
// Steps the tweens of one application in its Animate stage. Made on first use through Of(), which registers the
// stage, so each application has its own runner and a test can start and quit applications freely.
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace Engine {

class Application;

class TweenRunner {
 public:
  TweenRunner() = default;
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  /// The runner of `app`, hooked into its frame.
  static TweenRunner& Of(Application& app);

  void Add(std::shared_ptr<detail::TweenState> tween);
  /// One frame: scaled tweens advance by `deltaTime`, unscaled ones by `unscaledDeltaTime`. Tweens added meanwhile
  /// wait for the next frame.
  void Step(double deltaTime, double unscaledDeltaTime);
  /// Ends every running tween whose target or owning object is `target`; returns how many.
  int Kill(const Liveness& target, bool complete);
  /// Running tweens of `target` (as in Kill).
  int Count(const Liveness& target) const;
  int Count() const;

 private:
  std::vector<std::shared_ptr<detail::TweenState>> _tweens;
  bool _registered = false;
};

}  // namespace Engine

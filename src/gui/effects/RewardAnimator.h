#pragma once
// A flight of reward icons: they pop up around an origin one after another, float up a little and fly to a target,
// shrinking and fading. OnMoveAnimationStarted and OnComplete come on a fixed schedule after each spawn, whatever
// the icons do; OnTargetHit comes for every icon that arrives. Icons are kept for the next spawn, never destroyed.
#include <optional>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"
#include "engine/tween/Ease.h"

namespace Engine {
class RectTransform;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Kestrine::Common::UI {

class RewardFX;

class RewardAnimator final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<RewardAnimator>& type);

  void WhenCreated() override;
  void WhenDisabled() override;

  /// From the anchored point `originOffset` (default (0, 0)) of the icons' parent to the field `target`;
  /// `rewardNumber` icons, or the field's number.
  void SpawnReward(std::optional<int> rewardNumber = std::nullopt,
                   std::optional<Engine::Vector2> originOffset = std::nullopt);
  /// From a canvas position to `target` (any object) plus `targetOffset`.
  void SpawnReward(int rewardNumber, Engine::Vector3 spawnPosition, Engine::SceneObject& target);

  Engine::Subject<Engine::Unit> OnTargetHit;
  Engine::ReactiveCommand<> OnComplete;
  Engine::ReactiveCommand<> OnMoveAnimationStarted;

  const std::vector<Engine::Ref<RewardFX>>& Pool() const { return pool; }

 private:
  void SpawnDefault();

  struct Origin {
    bool anchored;  // first form: anchored offset; second form: canvas position
    Engine::Vector2 point;
    bool riseInCanvas;  // first form rises in canvas units, second in the parent's units
    Engine::SceneObject* target;
    Engine::Vector3 targetOffset;
  };
  void Spawn(int count, const Origin& origin);
  void GrowPool(int count);
  void Rise(RewardFX& icon, bool riseInCanvas, Engine::Ref<Engine::SceneObject> target, Engine::Vector3 offset);
  void MoveRewardToTarget(RewardFX& icon, Engine::Vector2 point);
  void DeactivateFX(RewardFX& icon);

  bool ignoreTimeScale = false;
  int rewardNumber = 0;
  Engine::AssetReference<Engine::Template> rewardTemplate;
  Engine::Ref<Engine::RectTransform> rewardParent;
  Engine::Ref<Engine::RectTransform> target;
  float spawnRadius = 0.5f;
  float spawnTime = 1.0f;
  float startScale = 1.8f;
  float scaleStep = 0.1f;
  float scaleTime = 0.3f;
  float floatDistance = 0.2f;
  float floatTime = 0.3f;
  float moveToTargetTime = 0.8f;
  float fadeOutTime = 0.1f;
  float finalScale = 0.5f;
  Engine::Vector3 targetOffset{0, 0, 0};
  Engine::Ease scaleEasing = Engine::Ease::Linear;
  Engine::CompositeDisposable _lifetimeDisposables;
  std::vector<Engine::Ref<RewardFX>> pool;
  Engine::TimeKind scheduler = Engine::TimeKind::Game;
};

}  // namespace Kestrine::Common::UI

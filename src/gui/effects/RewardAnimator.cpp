/*
 * Sends a burst of pooled reward icons to a target. Spawn places and scales up each icon, then
 * tween completions carry it on through Rise and MoveRewardToTarget to DeactivateFX, which frees
 * it for the next burst. The events for the whole burst come from two timers computed in advance,
 * not from the icons, whereas OnTargetHit is raised per icon on arrival. An icon's isActive flag
 * marks it as taken from Spawn until DeactivateFX.
 */
#include "gui/effects/RewardAnimator.h"

#include <cmath>
#include <numbers>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Streams.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/effects/RewardFX.h"
#include "gui/effects/UiSpace.h"
#include "gui/effects/UiTweens.h"

namespace Kestrine::Common::UI {

using Engine::Vector2;
using Engine::Vector3;
using namespace Zelmora::Gui::Effects;

void RewardAnimator::Describe(Engine::TypeBuilder<RewardAnimator>& type) {
  type.Field("ignoreTimeScale", &RewardAnimator::ignoreTimeScale)
      .Field("rewardNumber", &RewardAnimator::rewardNumber)
      .Field("rewardTemplate", &RewardAnimator::rewardTemplate)
      .Field("rewardParent", &RewardAnimator::rewardParent)
      .Field("target", &RewardAnimator::target)
      .Field("spawnRadius", &RewardAnimator::spawnRadius)
      .Field("spawnTime", &RewardAnimator::spawnTime)
      .Field("startScale", &RewardAnimator::startScale)
      .Field("scaleStep", &RewardAnimator::scaleStep)
      .Field("scaleTime", &RewardAnimator::scaleTime)
      .Field("floatDistance", &RewardAnimator::floatDistance)
      .Field("floatTime", &RewardAnimator::floatTime)
      .Field("moveToTargetTime", &RewardAnimator::moveToTargetTime)
      .Field("fadeOutTime", &RewardAnimator::fadeOutTime)
      .Field("finalScale", &RewardAnimator::finalScale)
      .Field("targetOffset", &RewardAnimator::targetOffset)
      .Field("scaleEasing", &RewardAnimator::scaleEasing)
      .Method("SpawnReward", &RewardAnimator::SpawnDefault);
}

void RewardAnimator::SpawnDefault() { SpawnReward(); }

void RewardAnimator::WhenCreated() {
  pool.clear();
  // Chosen once for the timers, whereas the tweens read ignoreTimeScale each time they start.
  scheduler = ignoreTimeScale ? Engine::TimeKind::Unscaled : Engine::TimeKind::Game;
}

// Drops the pending burst events only; tweens already running on the icons are not stopped here.
void RewardAnimator::WhenDisabled() { _lifetimeDisposables.Clear(); }

void RewardAnimator::SpawnReward(std::optional<int> count, std::optional<Vector2> originOffset) {
  // This form starts from an anchored position and flies to the target's own position with no
  // offset; targetOffset applies to the other form.
  Spawn(count.value_or(rewardNumber),
        {true, originOffset.value_or(Vector2(0, 0)), true, target ? &target->Owner() : nullptr, Vector3(0, 0, 0)});
}

void RewardAnimator::SpawnReward(int count, Vector3 spawnPosition, Engine::SceneObject& to) {
  Spawn(count, {false, Vector2(spawnPosition), false, &to, targetOffset});
}

void RewardAnimator::Spawn(int count, const Origin& origin) {
  // The last icon starts its scaling before spawnTime is over, so by this moment the scaling of
  // all icons is due to be finished.
  const double toMove = scaleTime + spawnTime;
  Engine::Timer(toMove + floatTime + moveToTargetTime, scheduler)
      .Subscribe([this](Engine::Unit) { OnComplete.Execute(); })
      .AddTo(_lifetimeDisposables);
  Engine::Timer(toMove, scheduler)
      .Subscribe([this](Engine::Unit) { OnMoveAnimationStarted.Execute(); })
      .AddTo(_lifetimeDisposables);
  // The timers are already set, so an empty burst still raises both events.
  if (count <= 0) return;
  GrowPool(count);
  auto& random = Engine::Application::Current().GetRandom();
  Engine::Ref<Engine::SceneObject> targetObject(origin.target);
  // The icons' tweens belong to the icons, which may live under a parent outside this object: each step checks that
  // the animator is still there.
  Engine::Ref<RewardAnimator> self(this);
  int k = 0;
  for (auto& ref : pool) {
    if (k >= count) break;
    // Icons destroyed from outside or still in flight are skipped. They do not advance k, so
    // delays and scales stay evenly stepped.
    if (!ref || ref->isActive) continue;
    RewardFX& icon = *ref;
    icon.isActive = true;
    icon.Owner().GetTransform().SetLocalScale(Vector3(0, 0, 0));
    if (icon.canvasGroup) icon.canvasGroup->SetAlpha(1);
    // A uniform point of the unit disc: the square root of the radius keeps the density even.
    const float radius = std::sqrt(random.Value());
    const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    // A random value of 0.25 gives half the radius, and a quarter of the disc's area does lie
    // within that.
    const Vector2 scatter = Vector2(std::cos(angle), std::sin(angle)) * radius * spawnRadius;
    if (icon.rectTransform) {
      auto& rect = *icon.rectTransform;
      rect.SetAnchoredPosition(origin.anchored ? origin.point + scatter
                                               : AnchoredForCanvasPoint(rect, origin.point + scatter));
    }
    // Later icons are smaller: a startScale of 1 and a scaleStep of 0.1 give the third one 0.8.
    const float scale = startScale - static_cast<float>(k) * scaleStep;
    Engine::Ref<RewardFX> iconRef(&icon);
    const bool riseInCanvas = origin.riseInCanvas;
    const Vector3 offset = origin.targetOffset;
    Engine::Tweens::ScaleTo(icon.Owner(), Vector3(scale, scale, 0), scaleTime)
        .SetDelay(spawnTime * k / count)
        .SetUnscaled(ignoreTimeScale)
        .OnComplete([self, iconRef, riseInCanvas, targetObject, offset] {
          if (self && iconRef) self->Rise(*iconRef, riseInCanvas, targetObject, offset);
        });
    ++k;
  }
}

void RewardAnimator::GrowPool(int count) {
  int free = 0;
  for (auto& icon : pool)
    if (icon && !icon->isActive) ++free;
  // With no template the pool cannot grow, and Spawn makes do with the free icons it finds.
  if (free >= count || !rewardTemplate) return;
  auto& assets = Engine::AssetDatabase::Current();
  Engine::SceneObject* parent = rewardParent ? &rewardParent->Owner() : &Owner();
  // Only the shortfall is created: two free icons and a count of five make three copies.
  for (int i = free; i < count; ++i) {
    auto& copy = assets.Instantiate(*rewardTemplate, parent);
    copy.GetTransform().SetLocalPosition(Vector3(0, 0, 0));
    copy.GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    copy.SetActive(true);
    auto& fx = copy.AddComponent<RewardFX>();
    fx.Init();
    pool.emplace_back(&fx);
  }
}

void RewardAnimator::Rise(RewardFX& icon, bool riseInCanvas, Engine::Ref<Engine::SceneObject> to, Vector3 offset) {
  if (!icon.rectTransform) return;
  auto& rect = *icon.rectTransform;
  // First form: up by the distance on the canvas; second form: in the icons' parent's own units.
  const float y = riseInCanvas ? AnchoredForCanvasPoint(rect, CanvasPivot(rect) + Vector2(0, floatDistance)).y
                               : rect.AnchoredPosition().y + floatDistance;
  Engine::Ref<RewardFX> iconRef(&icon);
  Engine::Ref<RewardAnimator> self(this);
  // Axis 1 is the vertical one, so the scattered x position is kept during the rise.
  AnchoredAxisTo(rect, 1, y, floatTime).SetUnscaled(ignoreTimeScale).OnComplete([self, iconRef, to, offset] {
    if (!self || !iconRef || !iconRef->rectTransform) return;
    // A target that is gone leaves the icon where it is; it still arrives there. The offset is in the icons'
    // parent's units, so it is added after the target is taken into that space.
    const Vector2 point = to ? AnchoredForCanvasPoint(*iconRef->rectTransform, CanvasPosition(*to)) + Vector2(offset)
                             : iconRef->rectTransform->AnchoredPosition();
    // The point is fixed here, after the rise, so a target that moved in the meantime is met at
    // its new place, but one that moves during the flight is not followed.
    self->MoveRewardToTarget(*iconRef, point);
  });
}

// Needs an icon with a rect transform, which Rise has checked. Scaling, fading and moving run side
// by side, and only the end of the move frees the icon.
void RewardAnimator::MoveRewardToTarget(RewardFX& icon, Vector2 point) {
  Engine::Tweens::ScaleTo(icon.Owner(), Vector3(finalScale), moveToTargetTime)
      .SetEase(scaleEasing)
      .SetUnscaled(ignoreTimeScale);
  // The delay makes the fade end together with the flight: a move of 1 s and a fade of 0.25 s
  // start the fade at 0.75 s.
  if (icon.canvasGroup)
    Engine::Tweens::AlphaTo(*icon.canvasGroup, 0, fadeOutTime)
        .SetEase(Engine::Ease::InSine)
        .SetDelay(moveToTargetTime - fadeOutTime)
        .SetUnscaled(ignoreTimeScale);
  Engine::Ref<RewardFX> iconRef(&icon);
  Engine::Ref<RewardAnimator> self(this);
  AnchoredTo(*icon.rectTransform, point, moveToTargetTime)
      .SetEase(Engine::Ease::InCubic)
      .SetUnscaled(ignoreTimeScale)
      .OnComplete([self, iconRef] {
        if (self && iconRef) self->DeactivateFX(*iconRef);
      });
}

void RewardAnimator::DeactivateFX(RewardFX& icon) {
  OnTargetHit.OnNext(Engine::Unit{});
  // Leftover tweens on the icon's object must go before it is marked free, or they would disturb
  // its next use.
  Engine::Tweens::Kill(icon.Owner(), false);
  icon.isActive = false;
  // The object stays active in the pool, so a zero alpha is what hides it; Spawn sets it back to
  // 1.
  if (icon.canvasGroup) icon.canvasGroup->SetAlpha(0);
}

}  // namespace Kestrine::Common::UI

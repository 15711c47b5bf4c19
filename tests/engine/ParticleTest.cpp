// A particle effect is alive while it emits or any particle lives, and draws one quad per particle.
#include <gtest/gtest.h>

#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

// Eight particles at once, an emission time of 0.1 s and lifetimes from 0.2 to 0.6 s; the checks
// on timing below rest on these numbers.
ParticleSettings Burst() {
  ParticleSettings settings;
  settings.duration = 0.1f;
  settings.burst = 8;
  settings.minLifetime = 0.2f;
  settings.maxLifetime = 0.6f;
  settings.gravity = Vector3(0, -10, 0);
  settings.startColor = Color(1, 1, 1, 1);
  settings.endColor = Color(1, 1, 1, 0);
  return settings;
}

TEST(Particle, AliveUntilTheLastParticleDies) {
  HeadlessDevice device;
  auto& object = device.App().ActiveScene().CreateObject("Burst");
  object.GetTransform().SetPosition(Vector3(5, 0, 0));
  auto& effect = object.AddComponent<ParticleEffect>(Burst());
  EXPECT_TRUE(effect.IsAlive());
  // The burst is there as soon as the component is added, before any frame.
  EXPECT_EQ(effect.ParticleCount(), 8);

  std::vector<DrawItem> items;
  effect.AppendDrawItems(items, "art/fx/star.svg", {32, 32});
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0].texture, "art/fx/star.svg");
  // The emitter is at x = 5, so a quad one unit wide starts at 4.5.
  EXPECT_NEAR(items[0].corners[0].x, 4.5f, 0.01f) << "in world space, a unit quad around the emitter";

  // Lies between the end of emission at 0.1 s and the shortest lifetime of 0.2 s, so the effect
  // has stopped emitting but still lives.
  device.Play(0.15);
  EXPECT_FALSE(effect.IsEmitting());
  EXPECT_TRUE(effect.IsAlive());
  double played = 0.15;
  // The limit of 2 s ends the loop even if the effect never dies.
  while (effect.IsAlive() && played < 2) {
    EXPECT_GT(effect.ParticleCount(), 0);
    device.Frame();
    played += HeadlessDevice::FrameTime;
  }
  EXPECT_FALSE(effect.IsAlive());
  EXPECT_GT(played, 0.2);
  EXPECT_LE(played, 0.6 + 2 * HeadlessDevice::FrameTime);
}

TEST(Particle, ARatePastAnyCountFillsTheEffectToItsCap) {
  HeadlessDevice device;
  auto settings = Burst();
  settings.burst = 0;
  // Times the frame length this is far more than an integer holds, so the amount must be limited
  // before it becomes a count.
  settings.rate = 1e30f;
  settings.maxParticles = 10;
  auto& effect = device.App().ActiveScene().CreateObject("Flood").AddComponent<ParticleEffect>(settings);
  device.Frame();
  EXPECT_EQ(effect.ParticleCount(), 10);
}

TEST(Particle, LoopingEmitsUntilStoppedAndStopCanClear) {
  HeadlessDevice device;
  auto settings = Burst();
  settings.loop = true;
  settings.burst = 0;
  settings.rate = 60;
  auto& effect = device.App().ActiveScene().CreateObject("Sparkle").AddComponent<ParticleEffect>(settings);
  device.Play(3);
  EXPECT_TRUE(effect.IsEmitting());
  // At 60 a second and at least 0.2 s of life, about 12 or more are alive at a time.
  EXPECT_GT(effect.ParticleCount(), 10);
  // A plain stop ends emission and lets living particles finish; with clear they go at once.
  effect.Stop();
  EXPECT_TRUE(effect.IsAlive());
  effect.Play();
  effect.Stop(/*clear=*/true);
  EXPECT_FALSE(effect.IsAlive());
}

}  // namespace

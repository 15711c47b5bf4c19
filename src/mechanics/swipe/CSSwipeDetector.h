#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/input/MInput.h"
#include "game/round/MGame.h"
#include "mechanics/swipe/CSwipeDetector.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Flies the next picture away when the swipe matches the next answer, and opens the elevator after the last.
class CSSwipeDetector final : public Skarnel::Core::OnComponentSystem<Components::CSwipeDetector> {
 public:
  static constexpr const char* Left = "Left";
  static constexpr const char* Right = "Right";
  static constexpr const char* Up = "Up";
  static constexpr const char* Down = "Down";

 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CSwipeDetector& swipes) override;
  void OnComponentUnregistered(Components::CSwipeDetector& swipes) override;

 private:
  static void CheckSwipe(Components::CSwipeDetector& swipes, const std::string& direction);

  Engine::Ref<AppManagers::MInput> _input;
  Engine::Ref<AppManagers::MGame> _game;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems

/*
 * Leads two triggers, a press on the Button layer and the game's ElevatorOpenDoor, into one
 * command on the elevator, whose first execution slides the doors. The managers must have arrived
 * before a component registers, or it is reported and gets no subscriptions. Those subscriptions
 * live in the component's bag until it is unregistered.
 */
#include "mechanics/elevator/CSElevator.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "mechanics/helpers/HitTest.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/Scoped.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CElevator;

Engine::Task<> CSElevator::OnSystemEnable() {
  _input = co_await Await<AppManagers::MInput>();
  _camera = co_await Await<AppManagers::MCamera>();
  _game = co_await Await<AppManagers::MGame>();
}

void CSElevator::OnComponentRegistered(CElevator& elevator) {
  // OpenDoors dereferences both doors and the game manager without checking them again.
  if (!LevelCheck(elevator)
           .Require(bool(elevator.leftDoor), "CElevator.leftDoor", "is not set")
           .Require(bool(elevator.rightDoor), "CElevator.rightDoor", "is not set")
           .Require(_input && _camera && _game, "CElevator", "its managers are missing")
           .Passed())
    return;
  auto& bag = elevator.LifetimeDisposables;  // cleared with the component, so these may hold it by reference
  _input->OnInputStart.Where([this](Engine::Vector3 at) { return HitTest(_camera.TryGet(), at, Layers::Button()); })
      .Subscribe([&] { elevator.OnOpenAllDoor.Execute(); })
      .AddTo(bag);
  _game->ElevatorOpenDoor.Subscribe([&] { elevator.OnOpenAllDoor.Execute(); }).AddTo(bag);
  // First lets one execution through, so further presses cannot restart the slide or signal a
  // second win.
  elevator.OnOpenAllDoor.First().Subscribe([&, this] { OpenDoors(elevator); }).AddTo(bag);
}

void CSElevator::OnComponentUnregistered(CElevator& elevator) { elevator.LifetimeDisposables.Clear(); }

void CSElevator::OpenDoors(CElevator& elevator) {
  _game->IsEndGame = true;
  Engine::Tweens::MoveAxisTo(elevator.leftDoor->Owner(), 0, elevator.GetMoveLeftDoor(), 1.0);
  // Both slides last 1.0, so the right door's completion stands for both. Clearing the bag during
  // the slide suppresses the win signal.
  Engine::Tweens::MoveAxisTo(elevator.rightDoor->Owner(), 0, elevator.GetMoveRightDoor(), 1.0)
      .OnComplete(Scoped(elevator.LifetimeDisposables, [this] { _game->WinConditionReached.Execute(); }));
}

}  // namespace Zelmora::Tarnwick::Scripts::Systems

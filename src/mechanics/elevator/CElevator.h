/*
 * Holds what the elevator's system works on: two door renderers, the x each slides to, and the
 * command that asks for the opening. Describe names the doors and targets for level data, while
 * the command is left to code.
 */
#pragma once
#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reactive/Subject.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// The level's exit: two door leaves that slide apart once.
class CElevator final : public Skarnel::Core::EntityComponent<CElevator> {
 public:
  Engine::Ref<Engine::SpriteRenderer> leftDoor, rightDoor;
  // May be executed repeatedly; the system acts on the first execution only.
  Engine::ReactiveCommand<> OnOpenAllDoor;

  float GetMoveLeftDoor() const { return _moveLeftDoor; }
  float GetMoveRightDoor() const { return _moveRightDoor; }

  static void Describe(Engine::TypeBuilder<CElevator>& type) {
    type.Field("leftDoor", &CElevator::leftDoor)
        .Field("rightDoor", &CElevator::rightDoor)
        .Field("_moveLeftDoor", &CElevator::_moveLeftDoor)
        .Field("_moveRightDoor", &CElevator::_moveRightDoor);
  }

 private:
  /// World x the doors slide to.
  float _moveLeftDoor = -3.0f;
  float _moveRightDoor = 3.0f;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components

/*
 * Stores the digit that a tapped key enters or a lock expects.
 */
#pragma once
#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// The digit of a code key, 1 to 9.
class CAnswerWriter final : public Skarnel::Core::EntityComponent<CAnswerWriter> {
 public:
  int GetNumber() const { return _number; }
  static void Describe(Engine::TypeBuilder<CAnswerWriter>& type) { type.Field("_number", &CAnswerWriter::_number); }

 private:
  // The range is not enforced here; CSCodeReader checks it for answers.
  int _number = 1;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components

/*
 * Holds a code lock's configured parts and the runtime collections made from them. Creation copies
 * the answers' digits and the keys into AnswersResults and ClickedSprites, which CSCodeReader
 * compares and walks, and disabling empties both.
 */
#pragma once
#include <vector>

#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reactive/ReactiveCollection.h"
#include "mechanics/tap/CAnswerWriter.h"
#include "mechanics/tap/CClickedSprite.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// A code lock: its keys and the code they must enter, in order.
class CCodeReader final : public Skarnel::Core::EntityComponent<CCodeReader> {
 public:
  /// The expected digits.
  Engine::ReactiveCollection<int> AnswersResults;
  // Unset keys are copied too, so each entry is tested before use.
  Engine::ReactiveCollection<Engine::Ref<CClickedSprite>> ClickedSprites;

  Engine::SpriteRenderer* GetGrid() const { return _grid.TryGet(); }
  const std::vector<Engine::Ref<CAnswerWriter>>& GetAnswers() const { return _answers; }
  const std::vector<Engine::Ref<CClickedSprite>>& GetClickedSprites() const { return _clickedSprites; }

  static void Describe(Engine::TypeBuilder<CCodeReader>& type) {
    type.Field("_answers", &CCodeReader::_answers)
        .Field("_clickedSprites", &CCodeReader::_clickedSprites)
        .Field("_grid", &CCodeReader::_grid);
  }

 protected:
  void OnComponentCreation() override;
  void OnComponentDisable() override;

 private:
  // List order is the order of entry; unset entries are left out of AnswersResults.
  std::vector<Engine::Ref<CAnswerWriter>> _answers;
  std::vector<Engine::Ref<CClickedSprite>> _clickedSprites;
  // Fades out on the right code; the end of its fade opens the elevator.
  Engine::Ref<Engine::SpriteRenderer> _grid;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components

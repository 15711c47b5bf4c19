#pragma once
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Zelmora::Tarnwick::Gui {

/// One level of the lobby's row: a state object each for done (0), current (1) and ahead (2), and its number.
class LevelToggle final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<LevelToggle>& type) {
    type.Field("states", &LevelToggle::states).Field("levelNum", &LevelToggle::levelNum);
  }

  void Init(int lvlNum, int state);

  std::vector<Engine::Ref<Engine::SceneObject>> states;
  std::vector<Engine::Ref<Engine::Text>> levelNum;
};

}  // namespace Zelmora::Tarnwick::Gui

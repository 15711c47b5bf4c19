/*
 * Switches on the state object whose index equals the given state and writes the number into each
 * label, skipping empty references.
 */
#include "screens/LevelToggle.h"

#include <string>

namespace Zelmora::Tarnwick::Gui {

void LevelToggle::Init(int lvlNum, int state) {
  for (int i = 0; i < static_cast<int>(states.size()); ++i)
    if (auto* object = states[i].TryGet()) object->SetActive(i == state);
  for (auto& label : levelNum)
    if (auto* text = label.TryGet()) text->SetText(std::to_string(lvlNum));
}

}  // namespace Zelmora::Tarnwick::Gui

#include "mechanics/tap/CCodeReader.h"

namespace Zelmora::Tarnwick::Scripts::Components {

void CCodeReader::OnComponentCreation() {
  for (auto& answer : _answers)
    if (answer) AnswersResults.Add(answer->GetNumber());
  for (auto& key : _clickedSprites) ClickedSprites.Add(key);
}

// The collections are not filled again on a later enable.
void CCodeReader::OnComponentDisable() {
  AnswersResults.Clear();
  ClickedSprites.Clear();
}

}  // namespace Zelmora::Tarnwick::Scripts::Components

/*
 * Enabling drops the old subscription before making a new one, so a label never listens twice; the
 * handler looks its key up afresh.
 */
#include "screens/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace Zelmora::Tarnwick::Gui {

void LocalizedText::WhenEnabled() {
  _language.Dispose();
  _language = Engine::Localization::Current().Language.Subscribe([this](const std::string&) {
    if (auto* text = GetComponent<Engine::Text>()) text->SetText(Engine::Localization::Current().Get(_key));
  });
}

}  // namespace Zelmora::Tarnwick::Gui

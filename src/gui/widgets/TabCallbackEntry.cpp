/*
 * Describes a tab entry's two fields by name, reaching the private callback because Describe is a
 * member.
 */
#include "gui/widgets/TabCallbackEntry.h"

#include "engine/assets/TypeBuilder.h"
#include "gui/widgets/DialogTab.h"

namespace Zelmora::Gui::Data {

void TabCallbackEntry::Describe(Engine::TypeBuilder<TabCallbackEntry>& type) {
  type.Field("Tab", &TabCallbackEntry::Tab).Field("_callback", &TabCallbackEntry::_callback);
}

}  // namespace Zelmora::Gui::Data

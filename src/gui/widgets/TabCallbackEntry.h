#pragma once
#include "engine/core/Ref.h"
#include "gui/widgets/ActionEntry.h"

namespace Zelmora::Gui::Controllers::Elements {
class DialogTab;
}

namespace Zelmora::Gui::Data {

/// A tab of a dialog tab group and what selecting it runs.
class TabCallbackEntry {
 public:
  static void Describe(Engine::TypeBuilder<TabCallbackEntry>& type);
  bool Resolve() { return _callback.Resolve(); }
  const std::function<void()>& Callback() const { return _callback.Action(); }

  Engine::Ref<Controllers::Elements::DialogTab> Tab;

 private:
  ActionEntry _callback;
};

}  // namespace Zelmora::Gui::Data

#pragma once
#include "engine/assets/TypeBuilder.h"
#include "foundation/core/MBWithLog.h"

namespace Zelmora::Tarnwick::AppCore {

/// Where levels are loaded: behind the lobby (at start-up and whenever it opens), or when play is pressed.
class AppParameters final : public Brannock::Utilities::MBWithLog {
 public:
  /// The value of the running game; copied from the scene when its AppParameters is created.
  static bool LoadLevelInMenu();
  static void SetLoadLevelInMenu(bool value);

  void WhenCreated() override { SetLoadLevelInMenu(_loadLevelInMenu); }

  static void Describe(Engine::TypeBuilder<AppParameters>& type) {
    type.Field("_loadLevelInMenu", &AppParameters::_loadLevelInMenu);
  }

 private:
  bool _loadLevelInMenu = false;
};

}  // namespace Zelmora::Tarnwick::AppCore

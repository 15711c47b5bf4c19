/*
 * Keeps the level-loading choice with the running application; it reads false until it is set.
 */
#include "game/core/AppParameters.h"

#include "engine/core/Application.h"

namespace Zelmora::Tarnwick::AppCore {

namespace {
// A type of its own, because Static finds its object by type.
struct Parameters {
  bool loadLevelInMenu = false;
};
}  // namespace

bool AppParameters::LoadLevelInMenu() { return Engine::Application::Current().Static<Parameters>().loadLevelInMenu; }
void AppParameters::SetLoadLevelInMenu(bool value) {
  Engine::Application::Current().Static<Parameters>().loadLevelInMenu = value;
}

}  // namespace Zelmora::Tarnwick::AppCore

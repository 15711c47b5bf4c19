/*
 * Fills the type registry library by library, then points scene loading at the asset database and
 * starts the scene named Loader. Registration has to come first because scenes and templates refer
 * to components by registered name, so a type must be known before a scene using it loads.
 */
#include "screens/GameTypes.h"

#include "ecs/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "foundation/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "gui/RegisterTypes.h"
#include "mechanics/RegisterTypes.h"
#include "screens/RegisterTypes.h"

namespace Screens {

void RegisterGameTypes(Engine::Application& app) {
  auto& registry = app.Static<Engine::TypeRegistry>();
  Engine::RegisterTypes(registry);
  Foundation::RegisterTypes(app);
  Ecs::RegisterTypes(app);
  Zelmora::Gui::RegisterTypes(registry);
  Game::RegisterTypes(app);
  Mechanics::RegisterTypes(app);
  Screens::RegisterTypes(registry);
}

void StartGame(Engine::Application& app) {
  RegisterGameTypes(app);
  Engine::AssetDatabase::Current().UseForScenes(app);
  app.Start("Loader");
}

}  // namespace Screens

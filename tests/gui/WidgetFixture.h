#pragma once
// A headless game with the engine's and the widgets' types and an asset folder of its own, for templates that the
// tests write as a designer would.
#include <string>

#include "../engine/AssetFolder.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "gui/RegisterTypes.h"
#include "gui/widgets/RegisterWidgetTypes.h"

struct WidgetFixture : Tests::AssetFolder {
  WidgetFixture() {
    auto& registry = App().Static<Engine::TypeRegistry>();
    Engine::RegisterTypes(registry);
    Zelmora::Gui::RegisterTypes(registry);
  }
  Engine::SceneObject& Spawn(const std::string& path) {
    auto& assets = Engine::AssetDatabase::Current();
    return assets.Instantiate(*assets.LoadTemplate(path));
  }
};

/*
 * Ties each class to the string by which templates name it. The strings are independent of the C++
 * names: most carry a namespace, while the last three stand bare. Renaming a class therefore must
 * leave its string alone, or templates that use it no longer find their type.
 */
#include "screens/RegisterDevToolsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "screens/CheatFoldouts.h"
#include "screens/CheatItemView.h"
#include "screens/CheatLogic.h"
#include "screens/CheatMenu.h"
#include "screens/CheatsScreen.h"
#include "screens/CollectionScreen.h"
#include "screens/CollectionUnlockFx.h"
#include "screens/DevPanel.h"
#include "screens/RenderToTexture.h"
#include "screens/Screenshot.h"
#include "screens/UICollectionItem.h"
#include "screens/UpgradeButton.h"

namespace Screens {

using namespace Zelmora::Tarnwick::Gui;

void RegisterDevToolsTypes(Engine::TypeRegistry& registry) {
  registry.Add<CollectionScreen>("Zelmora.Tarnwick.Gui.CollectionScreen");
  registry.Add<UICollectionItem>("Zelmora.Tarnwick.Gui.UICollectionItem");
  registry.Add<CollectionUnlockFx>("Zelmora.Tarnwick.Gui.CollectionUnlockFx");
  registry.Add<UpgradeButton>("Zelmora.Tarnwick.Gui.UpgradeButton");
  registry.Add<CheatsScreen>("Zelmora.Tarnwick.Gui.CheatsScreen");
  registry.Add<CheatMenu>("Zelmora.Tarnwick.Gui.CheatMenu");
  registry.Add<CheatItemView>("Zelmora.Tarnwick.Gui.CheatItemView");
  registry.Add<DevPanel>("Zelmora.Tarnwick.Gui.DevPanel");
  registry.Add<Screenshot>("Screenshot");
  registry.Add<RenderToTexture>("RenderToTexture");
  registry.Add<CheatFoldouts>("CheatFoldouts");
  // Called for its effect, with the result dropped. The check lets a registry be filled when there
  // is no application to provide the cheat tree to.
  if (Engine::Application::Exists()) Zelmora::CheatLogic::Instance();
}

}  // namespace Screens

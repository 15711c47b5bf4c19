/*
 * Names the gameplay enums, components and systems for data, and lists the systems for automatic
 * registration. Two small templates put the namespace prefix before the short name given at each
 * call, and the one for systems also makes the second entry, in SystemClasses. The entry point
 * takes the pointer events and then the type registry from the application, and fills the registry
 * with enums first, then components, then systems.
 */
#include "mechanics/RegisterTypes.h"

#include "ecs/systems/SystemClasses.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/ColliderPointerEvents.h"
#include "mechanics/elevator/CSElevator.h"
#include "mechanics/hold/CSHoldTimer.h"
#include "mechanics/items/CSCollisionPickedItem.h"
#include "mechanics/items/CSDragDropItem.h"
#include "mechanics/items/CSPickItem.h"
#include "mechanics/movable/CSDistanceChecker.h"
#include "mechanics/movable/CSMovableItem.h"
#include "mechanics/slider/CSSliderChecker.h"
#include "mechanics/swipe/CSSwipeDetector.h"
#include "mechanics/tap/CRotateChanger.h"
#include "mechanics/tap/CSClickedSprite.h"
#include "mechanics/tap/CSCodeReader.h"
#include "mechanics/tap/CSColorChanger.h"
#include "mechanics/tap/CSRotateChanger.h"
#include "mechanics/tutorial/CSTutorial.h"

namespace Mechanics {

using namespace Zelmora::Tarnwick::Scripts;
using Skarnel::Core::SystemClasses;

namespace {

// Passing "CElevator" registers "Zelmora.Tarnwick.Scripts.Components.CElevator". The type and the
// name are separate arguments, so a copied call needs both changed.
template <class C>
void Component(Engine::TypeRegistry& registry, const char* name) {
  registry.Add<C>(std::string("Zelmora.Tarnwick.Scripts.Components.") + name);
}

// A system needs both steps: the first gives the class its name, the second puts it on the list
// for automatic registration. Calling registry.Add directly would leave out the second.
template <class S>
void System(Engine::TypeRegistry& registry, const char* name) {
  registry.Add<S>(std::string("Zelmora.Tarnwick.Scripts.Systems.") + name);
  SystemClasses::Add<S>({.RegisterAutomatically = true});
}

}  // namespace

void RegisterTypes(Engine::Application& app) {
  // Presses on movable items, keys and tiles arrive as pointer callbacks on their colliders.
  app.Static<Engine::ColliderPointerEvents>();
  // Held by reference, so the additions below reach the application's own registry and not a copy.
  auto& registry = app.Static<Engine::TypeRegistry>();
  using Helpers::ItemType;
  using Helpers::SpriteType;
  // Each name maps to an enumerator, not to its place in the list: "Bolt" is third here but stands
  // for the value 4. The gaps in the values therefore need no filler entries.
  registry.Enum<ItemType>({{"Button", ItemType::Button},
                           {"Weight", ItemType::Weight},
                           {"Bolt", ItemType::Bolt},
                           {"Screwdriver", ItemType::Screwdriver},
                           {"ScrewdriverTwo", ItemType::ScrewdriverTwo}});
  registry.Enum<SpriteType>(
      {{"Clicked", SpriteType::Clicked}, {"Reader", SpriteType::Reader}, {"Rotate", SpriteType::Rotate}});

  using namespace Components;
  Component<CElevator>(registry, "CElevator");
  Component<CMovableItem>(registry, "CMovableItem");
  Component<CDistanceChecker>(registry, "CDistanceChecker");
  Component<CClickedSprite>(registry, "CClickedSprite");
  // Components and systems are not strict pairs: this one has no system of a matching name in the
  // list below.
  Component<CAnswerWriter>(registry, "CAnswerWriter");
  Component<CCodeReader>(registry, "CCodeReader");
  Component<CColorChanger>(registry, "CColorChanger");
  Component<CRotateChanger>(registry, "CRotateChanger");
  Component<CSliderChecker>(registry, "CSliderChecker");
  Component<CHoldTimer>(registry, "CHoldTimer");
  Component<CSwipeDetector>(registry, "CSwipeDetector");
  Component<CPickedItem>(registry, "CPickedItem");
  Component<CDragDropItem>(registry, "CDragDropItem");
  Component<CTutorial>(registry, "CTutorial");

  using namespace Systems;
  System<CSElevator>(registry, "CSElevator");
  System<CSMovableItem>(registry, "CSMovableItem");
  System<CSDistanceChecker>(registry, "CSDistanceChecker");
  System<CSClickedSprite>(registry, "CSClickedSprite");
  System<CSCodeReader>(registry, "CSCodeReader");
  System<CSColorChanger>(registry, "CSColorChanger");
  System<CSRotateChanger>(registry, "CSRotateChanger");
  System<CSSliderChecker>(registry, "CSSliderChecker");
  System<CSHoldTimer>(registry, "CSHoldTimer");
  System<CSSwipeDetector>(registry, "CSSwipeDetector");
  // CSPickItem and CSCollisionPickedItem are separate classes, and each needs its own line to be
  // listed.
  System<CSPickItem>(registry, "CSPickItem");
  System<CSDragDropItem>(registry, "CSDragDropItem");
  System<CSCollisionPickedItem>(registry, "CSCollisionPickedItem");
  System<CSTutorial>(registry, "CSTutorial");
}

}  // namespace Mechanics

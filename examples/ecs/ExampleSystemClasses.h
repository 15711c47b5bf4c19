#pragma once
// The table of the example system classes with their markers; a system reads its markers from here when it is
// created.
#include "ecs/systems/SystemClasses.h"
#include "examples/ecs/CExampleComponent3.h"
#include "examples/ecs/CRotatingThing.h"
#include "examples/ecs/CSExampleOnComponentSystem.h"
#include "examples/ecs/CSRotatingThing.h"
#include "examples/ecs/ESExampleOnEntitySystem1.h"
#include "examples/ecs/ESExampleOnEntitySystem2.h"
#include "examples/ecs/ESRotatingThing.h"

namespace Skarnel::Examples::Systems {

inline void AddSystemClasses() {
  using Components::CExampleComponent1, Components::CExampleComponent2, Components::CExampleComponent3;
  using Core::SystemClasses, Core::SystemExecutionOrder;
  SystemClasses::Add<CSRotatingThing>();
  SystemClasses::Add<ESRotatingThing>({.OnEntitiesWithComponents = {typeid(Components::CRotatingThing)}});
  SystemClasses::Add<CSExampleOnComponentSystem>();
  SystemClasses::Add<ESExampleOnEntitySystem1>(
      {.OnEntitiesWithComponents = {typeid(CExampleComponent1), typeid(CExampleComponent2),
                                    typeid(CExampleComponent3)}});
  SystemClasses::Add<ESExampleOnEntitySystem2>({
      .Tags = {"Tag1", "Tag2"},
      .RequireAnotherSystems = {typeid(ESExampleOnEntitySystem1)},
      .ExecutionOrder = SystemExecutionOrder(10),
      .OnEntitiesWithComponents = {typeid(CExampleComponent1), typeid(CExampleComponent2)},
      .OnEntitiesWithoutComponents = {typeid(CExampleComponent3)},
  });
}

}  // namespace Skarnel::Examples::Systems

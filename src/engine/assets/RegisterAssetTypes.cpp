/*
 * Adds the spawn pool and its entry type to the given registry, under names starting with
 * "Engine.".
 */
#include "engine/assets/RegisterAssetTypes.h"

#include "engine/assets/SpawnPool.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {

void RegisterAssetTypes(TypeRegistry& registry) {
  registry.Add<SpawnPoolEntry>("Engine.SpawnPoolEntry");
  registry.Add<SpawnPool>("Engine.SpawnPool");
}

}  // namespace Engine

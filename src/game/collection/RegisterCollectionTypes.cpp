/*
 * Registers the collection manager under its fully qualified name, so it can be found by that
 * string.
 */
#include "game/collection/RegisterCollectionTypes.h"

#include "game/collection/MCollection.h"

namespace Zelmora::Tarnwick::AppManagers {

void RegisterCollectionTypes(Engine::TypeRegistry& registry) {
  registry.Add<MCollection>("Zelmora.Tarnwick.AppManagers.MCollection");
}

}  // namespace Zelmora::Tarnwick::AppManagers

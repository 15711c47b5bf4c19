#pragma once
#include "ecs/entities/Entity.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// Marks a rotating picture: taps count while its own transform is not upright.
class CRotateChanger final : public Skarnel::Core::EntityComponent<CRotateChanger> {};

}  // namespace Zelmora::Tarnwick::Scripts::Components

#pragma once
#include "engine/core/Behaviour.h"

namespace Zelmora::Utils::Desaturate {

/// Keeps the desaturation of a disabled control away from this object and everything below it.
class SkipDesaturate final : public Engine::Behaviour {};

}  // namespace Zelmora::Utils::Desaturate

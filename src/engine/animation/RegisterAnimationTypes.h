#pragma once

namespace Engine {

class TypeRegistry;

/// Clips and animator controllers as JSON assets, and the Animation and Animator components that name them.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine

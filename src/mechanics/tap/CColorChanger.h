#pragma once
#include <vector>

#include "ecs/entities/Entity.h"
#include "engine/assets/ArtReference.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reactive/ReactiveProperty.h"
#include "mechanics/tap/CClickedSprite.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// A matching puzzle: solution i must show the picture that sample i shows.
class CColorChanger final : public Skarnel::Core::EntityComponent<CColorChanger> {
 public:
  /// Set when every solution matches its sample; a solved puzzle takes no more taps.
  Engine::ReactiveProperty<bool> IsSolved{false};

  const std::vector<Engine::ArtReference>& GetSampleSprites() const { return _sampleSprites; }
  const std::vector<Engine::ArtReference>& GetSolutionSprites() const { return _solutionSprites; }
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& GetSamples() const { return _samples; }
  const std::vector<Engine::Ref<CClickedSprite>>& GetSolutions() const { return _solutions; }

  static void Describe(Engine::TypeBuilder<CColorChanger>& type) {
    type.Field("_sampleSprites", &CColorChanger::_sampleSprites)
        .Field("_solutionSprites", &CColorChanger::_solutionSprites)
        .Field("_samples", &CColorChanger::_samples)
        .Field("_solutions", &CColorChanger::_solutions);
  }

 private:
  std::vector<Engine::ArtReference> _sampleSprites, _solutionSprites;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _samples;
  std::vector<Engine::Ref<CClickedSprite>> _solutions;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components

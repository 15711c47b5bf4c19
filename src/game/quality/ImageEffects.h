#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/reactive/Disposable.h"
#include "game/quality/IQualityManager.h"

/// Draws the main camera into a texture of the quality's resolution and copies it to the screen with this object's
/// camera, which draws nothing else. Touches are unaffected: cameras convert screen points at every render scale.
class ImageEffects final : public Engine::Behaviour {
 public:
  /// The camera drawn through the texture; the engine's main camera when not set.
  Engine::Ref<Engine::Camera> MainCamera;
  /// Whether the main camera draws at all.
  bool mainCameraEnabled = true;

  void Initialize();
  /// The main camera draws to the screen again.
  void ReleaseTargetTexture() { Clear(); }

  void WhenEnabled() override;
  void WhenDisabled() override;
  void EveryFrame() override;
  void EveryLateFrame() override;

  /// The colour with its mean brightness taken out; white for black.
  static Engine::Color NormalizeColor(Engine::Color color);

 private:
  Engine::Task<> AwaitQualityManager();
  void Initialize(std::shared_ptr<void>) { Initialize(); }
  void ReleaseTargetTexture(std::shared_ptr<void>) { ReleaseTargetTexture(); }
  void Clear();
  /// What happens each frame before this camera draws.
  void BeforeRender();
  void SetInputSampler(int index, const std::shared_ptr<Engine::RenderTexture>& texture);

  std::shared_ptr<Engine::RenderTexture> _mainCameraRT;
  Engine::Ref<Engine::Camera> _imageEffectsCamera;
  Engine::Ref<Engine::Camera> _prevMainCamera;
  Engine::Vector2 _screenSizeOrigin{0, 0};
  Engine::Vector2 _screenSize{0, 0};
  std::vector<std::shared_ptr<Engine::RenderTexture>> _tempRT;
  std::vector<std::pair<std::string, std::string>> _inputSamplerCache;
  Zelmora::GameGraphics::IQualityManager* qualityManager = nullptr;
  bool _subscribed = false;
  Engine::Disposable _subscription;
};

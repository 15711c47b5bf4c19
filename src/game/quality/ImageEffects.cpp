/*
 * Renders the main camera into an off-screen texture, scaled by the current quality row, and has
 * this object's own camera copy that texture to the screen. Enabling waits for the CQM contract,
 * subscribes to quality changes and runs Initialize, which tears down the old texture and builds a
 * new one. EveryFrame then keeps this object on the main camera's pose, and EveryLateFrame
 * refreshes the copy source, depth and shader globals. Disabling gives the main camera its direct
 * output back.
 */
#include "game/quality/ImageEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/reactive/Streams.h"
#include "foundation/contracts/Container.h"
#include "foundation/logging/ZelmoraLog.h"
#include "game/quality/CQM.h"

using Zelmora::GameGraphics::GeneralDownsample;

void ImageEffects::WhenEnabled() { StartRoutine(AwaitQualityManager()); }

// The contract's pointer is read once, after it resolves. The closing Initialize call is needed
// because a manager that adds this component in InitManager has already raised its change event by
// then.
Engine::Task<> ImageEffects::AwaitQualityManager() {
  auto contract =
      co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<Zelmora::GameGraphics::CQM>());
  qualityManager = contract ? contract->QualityManager.Value() : nullptr;
  if (qualityManager && !_subscribed) {
    _subscription = qualityManager->OnQualityChanged().Subscribe([this] { Initialize(); });
    _subscribed = true;
  }
  Initialize();
}

// Resetting the flag lets the next enable subscribe again.
void ImageEffects::WhenDisabled() {
  Clear();
  _subscription.Dispose();
  _subscribed = false;
}

void ImageEffects::EveryFrame() {
  auto* main = MainCamera.TryGet();
  if (!main) return;
  GetTransform().SetPosition(main->GetTransform().Position());
  GetTransform().SetRotation(main->GetTransform().Rotation());
}

void ImageEffects::Initialize() {
  Clear();
  const auto* data = qualityManager ? qualityManager->CurrentQualityData() : nullptr;
  _imageEffectsCamera = Owner().GetComponent<Engine::Camera>();
  // Without post-processing both this behaviour and its camera go off; Clear has already detached
  // the texture, so the main camera draws straight to the screen. A missing row does not count as
  // off: setup goes on at full scale.
  if (data && !data->PostProcessEnabled) {
    SetEnabled(false);
    if (_imageEffectsCamera) _imageEffectsCamera->SetEnabled(false);
    return;
  }
  if (!MainCamera) MainCamera = Engine::Camera::Main();
  if (!MainCamera || !_imageEffectsCamera) return;

  // A near-zero length means the size was not captured yet. It is taken once and kept, so every
  // later scale starts from the same size: 1080 x 2400 with Downsample4x4 gives 270 x 600.
  if (_screenSizeOrigin.x * _screenSizeOrigin.x + _screenSizeOrigin.y * _screenSizeOrigin.y < 1e-10f)
    _screenSizeOrigin = Engine::Vector2(Engine::Screen::Width(), Engine::Screen::Height());
  float scale = 1;
  if (data && data->GeneralDownsample == GeneralDownsample::Downsample2x2) scale = 0.5f;
  if (data && data->GeneralDownsample == GeneralDownsample::Downsample4x4) scale = 0.25f;
  _screenSize = _screenSizeOrigin * scale;

  if (!_mainCameraRT) {
    Engine::RenderTextureDescriptor descriptor;
    descriptor.size = glm::ivec2(static_cast<int>(_screenSize.x), static_cast<int>(_screenSize.y));
    descriptor.depthBufferBits = 24;
    descriptor.format = Engine::RenderTextureFormat::ARGB32;
    // A level with anti-aliasing 0 still asks for one sample.
    descriptor.antiAliasing = std::max(Engine::QualitySettings::Current().AntiAliasing(), 1);
    descriptor.useMipMap = false;
    descriptor.filterMode = Engine::FilterMode::Bilinear;
    descriptor.name = "Main Camera RT";
    _mainCameraRT = Engine::RenderTexture::Create(std::move(descriptor));
    MainCamera->SetTargetTexture(_mainCameraRT);
  }
  _prevMainCamera = MainCamera;

  auto& camera = *_imageEffectsCamera;
  camera.SetEnabled(true);
  camera.SetCullingMask(0);
  camera.SetClear(Engine::ClearFlags::Nothing);
  camera.SetUseOcclusionCulling(false);
  camera.SetAllowHdr(false);
  if (!Owner().ActiveSelf()) Owner().SetActive(true);
  Zelmora::Utils::ZelmoraLog::Log("ImageEffects initialized.");
}

void ImageEffects::Clear() {
  // The target is reset only if it is this object's texture, so one assigned by other code stays
  // in place.
  if (auto* main = MainCamera.TryGet(); main && main->TargetTexture() == _mainCameraRT) main->SetTargetTexture(nullptr);
  if (auto* camera = _imageEffectsCamera.TryGet()) camera->SetBlitSource(nullptr);
  auto& globals = Engine::ShaderGlobals::Current();
  // Only the published globals go; the cached names stay, and SetInputSampler publishes under them
  // again.
  for (auto& [texture, size] : _inputSamplerCache) globals.textures.erase(texture), globals.vectors.erase(size);
  _mainCameraRT.reset();
}

void ImageEffects::EveryLateFrame() { BeforeRender(); }

void ImageEffects::BeforeRender() {
  if (!_mainCameraRT) return;
  // MainCamera is public and can be reassigned at run time: the old camera is released and the new
  // one takes over the same texture.
  if (MainCamera != _prevMainCamera) {
    if (auto* previous = _prevMainCamera.TryGet()) previous->SetTargetTexture(nullptr);
    if (auto* main = MainCamera.TryGet()) main->SetTargetTexture(_mainCameraRT);
    _prevMainCamera = MainCamera;
  }
  auto* main = MainCamera.TryGet();
  auto* camera = _imageEffectsCamera.TryGet();
  if (!main || !camera) return;
  // One above the main camera's depth, so that the copy follows the drawing it depends on.
  camera->SetDepth(main->Depth() + 1);
  camera->SetOrthographicSize(main->OrthographicSize());
  SetInputSampler(0, _mainCameraRT);
  camera->SetBlitSource(_mainCameraRT);
  _tempRT.clear();
  main->SetEnabled(mainCameraEnabled);
}

// Names are built on first use and cached: index 0 gives "_InputSampler0" and
// "_InputSampler0Size". The size vector holds width, height and their reciprocals, so 500 x 1000
// becomes (500, 1000, 0.002, 0.001).
void ImageEffects::SetInputSampler(int index, const std::shared_ptr<Engine::RenderTexture>& texture) {
  while (static_cast<int>(_inputSamplerCache.size()) <= index) {
    auto i = std::to_string(_inputSamplerCache.size());
    _inputSamplerCache.emplace_back("_InputSampler" + i, "_InputSampler" + i + "Size");
  }
  auto& [textureName, sizeName] = _inputSamplerCache[index];
  auto& globals = Engine::ShaderGlobals::Current();
  globals.textures[textureName] = texture;
  if (texture) {
    const float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    globals.vectors[sizeName] = Engine::Vector4(width, height, 1 / width, 1 / height);
  }
}

// (0.2, 0.4, 0.6) has mean 0.4 and becomes (0.5, 1, 1.5), so components may exceed 1. Alpha is
// always 1, and the threshold avoids dividing by zero.
Engine::Color ImageEffects::NormalizeColor(Engine::Color color) {
  const float mean = (color.r + color.g + color.b) / 3;
  if (std::abs(mean) < 1e-6f) return {1, 1, 1, 1};
  return {color.r / mean, color.g / mean, color.b / mean, 1};
}

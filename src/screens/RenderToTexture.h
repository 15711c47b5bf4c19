#pragma once
#include <memory>
#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"

/// Preview shots of a collection's items: each child of the collection in turn is shown alone to a copy of the
/// target camera that draws into an offscreen picture.
class RenderToTexture final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<RenderToTexture>& type);

  Engine::Task<> TakeCollectionShots();
  void CreatePhotoCam();
  /// Nothing is written: the photo is not kept.
  void TakePhoto() {}
  void TakePhoto(const std::string&) {}

  Engine::Camera* PhotoCam() const { return _photoCam.TryGet(); }
  const std::shared_ptr<Engine::RenderTexture>& Texture() const { return _renderTexture; }

 private:
  Engine::Ref<Engine::Camera> _targetCamera;
  Engine::Vector2 _textureSize{256, 256};
  Engine::Ref<Engine::Camera> _photoCam;
  Engine::Ref<Engine::SceneObject> _camObject;
  std::shared_ptr<Engine::RenderTexture> _renderTexture;
  std::string _filePath, _fileName;
  Engine::Ref<Engine::SceneObject> _collection;
  bool _nameFilesAccordingToObjectsNames = true;
  std::string _customCollectionShotNameWithIterator;
  bool _overrideExistingFiles = true;
};

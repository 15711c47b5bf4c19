/*
 * Prepares an offscreen camera and walks a collection, showing one child at a time. CreatePhotoCam
 * replaces any earlier camera copy and its texture; TakeCollectionShots does not call it, so the
 * two are separate steps. The walk is a coroutine that suspends around each shot and leaves every
 * child it visited switched off.
 */
#include "screens/RenderToTexture.h"

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "foundation/scene/SceneObjectExtensions.h"

namespace {
constexpr double TenTicks = 1e-6;  // ten 100-nanosecond ticks
}

void RenderToTexture::Describe(Engine::TypeBuilder<RenderToTexture>& type) {
  type.Field("_targetCamera", &RenderToTexture::_targetCamera)
      .Field("_textureSize", &RenderToTexture::_textureSize)
      .Field("_photoCam", &RenderToTexture::_photoCam)
      .Field("_camObject", &RenderToTexture::_camObject)
      .Field("_filePath", &RenderToTexture::_filePath)
      .Field("_fileName", &RenderToTexture::_fileName)
      .Field("_collection", &RenderToTexture::_collection)
      .Field("_nameFilesAccordingToObjectsNames", &RenderToTexture::_nameFilesAccordingToObjectsNames)
      .Field("_customCollectionShotNameWithIterator", &RenderToTexture::_customCollectionShotNameWithIterator)
      .Field("_overrideExistingFiles", &RenderToTexture::_overrideExistingFiles)
      .Method("CreatePhotoCam", &RenderToTexture::CreatePhotoCam);
}

void RenderToTexture::CreatePhotoCam() {
  if (auto* old = _camObject.TryGet()) {
    // Gone before the new one is made, unless it carries this very component, which runs on to the end.
    bool carriesThis = false;
    // Climbs from the owner to the root: a match means that destroying the old object would take
    // this component with it.
    for (auto* object = &Owner(); object && !carriesThis; object = object->Parent()) carriesThis = object == old;
    carriesThis ? old->Destroy() : old->DestroyImmediate();
  }
  // Cleared before the target camera is checked, so a call without one leaves neither an old
  // object nor an old texture behind.
  _camObject = {};
  _renderTexture.reset();
  if (!_targetCamera) return;
  auto& copy = ::SceneObjectExtensions::InstantiateInParent(_targetCamera->Owner(), Owner());
  _camObject = Engine::Ref<Engine::SceneObject>(&copy);
  _photoCam = Engine::Ref<Engine::Camera>(copy.GetComponent<Engine::Camera>());
  _renderTexture = Engine::RenderTexture::Create(
      {.size = {static_cast<int>(_textureSize.x), static_cast<int>(_textureSize.y)}, .depthBufferBits = 16});
  if (!_photoCam) return;
  // The copy starts with the source camera's settings, so it must give up the main role and draw
  // into the texture instead of the screen.
  _photoCam->SetMain(false);
  _photoCam->SetTargetTexture(_renderTexture);
  _photoCam->SetClear(Engine::ClearFlags::SolidColor);
  // Zero alpha keeps the area around the item transparent.
  _photoCam->SetBackgroundColor({0, 0, 0, 0});
}

Engine::Task<> RenderToTexture::TakeCollectionShots() {
  if (!_collection) {
    Engine::Logger::Info("Collection object not set.");
    co_return;
  }
  for (auto& child : _collection->Children()) child->SetActive(false);
  Engine::Logger::Info("[RenderToTexture]: Starting to take shots of collection items.");
  // Counts from one because the number also goes into the name: a custom name of "Item" gives
  // Item(1), Item(2) and so on, while the child index is i - 1.
  for (int i = 1; i <= _collection->ChildCount(); ++i) {
    auto& child = _collection->Child(i - 1);
    child.SetActive(true);
    co_await Engine::Delay(TenTicks);
    if (_nameFilesAccordingToObjectsNames)
      TakePhoto(child.Name());
    else
      TakePhoto(fmt::format("{}({})", _customCollectionShotNameWithIterator, i));
    // Hidden again before the next pass, so that two items never share a shot.
    child.SetActive(false);
    co_await Engine::Delay(TenTicks);
  }
  Engine::Logger::Info("[RenderToTexture]: All collection items were shot.");
}

#include "gui/common/SaturatedSprite.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Image.h"

void SaturatedSprite::Describe(Engine::TypeBuilder<SaturatedSprite>& type) {
  type.Field("saturatedImage", &SaturatedSprite::saturatedImage);
}

void SaturatedSprite::WhenStarted() {
  // An image's material is its own value, so changing it touches no other image and leaves nothing to free.
  auto* image = saturatedImage.TryGet();
  if (!image) return;
  _ownMaterial = image->Material();
  auto material = image->Material();
  material.SetFloat("_Desaturate", 1);
  image->SetMaterial(std::move(material));
}

void SaturatedSprite::WhenDestroyed() {
  // Without this component the image is drawn as it was before it went grey.
  auto* image = saturatedImage.TryGet();
  if (image && _ownMaterial) image->SetMaterial(std::move(*_ownMaterial));
  _ownMaterial.reset();
}

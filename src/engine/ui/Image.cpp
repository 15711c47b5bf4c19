/*
 * Turns a sprite into textured quads: nine for a sliced image with a border, otherwise one,
 * cropped if the image is filled. Populate works out areas and texture coordinates in local units,
 * and AddQuad converts the corners to window pixels and adds the styling.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/ArtSize.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// The result is cached, with zero stored before the file is read, so an empty sprite or a failed
// read yields zero and the error is not logged again on every draw.
Vector2 Image::ArtPixels() const {
  if (_artSize) return *_artSize;
  _artSize = Vector2(0, 0);
  if (_sprite.Empty()) return *_artSize;
  try {
    _artSize = ArtSize(Application::Current().Settings().assetFolder / _sprite.AssetPath());
  } catch (const std::exception& error) {
    Logger::Error(error.what(), &Owner());
  }
  return *_artSize;
}

void Image::AddQuad(std::vector<DrawItem>& items, const UiDrawContext& context, Engine::Rect area, Vector4 uv,
                    glm::ivec2 textureSize) const {
  // Drops pieces with no area, such as the column of a zero border or an image filled to 0.
  if (area.width <= 0 || area.height <= 0) return;
  DrawItem item = Styled(DrawKind::Sprite, context);
  item.corners = {ToWindow(context, {area.x, area.y}), ToWindow(context, {area.x + area.width, area.y}),
                  ToWindow(context, {area.x + area.width, area.y + area.height}),
                  ToWindow(context, {area.x, area.y + area.height})};
  item.texture = _sprite.AssetPath();
  item.textureSize = textureSize;
  item.uv = uv;
  items.push_back(std::move(item));
}

void Image::Populate(std::vector<DrawItem>& items, const UiDrawContext& context) const {
  const Engine::Rect rect = Rect().LocalRect();
  // Rounds to whole pixels and keeps each side at least 1, however small the image becomes.
  auto pixels = [&](Vector2 size) {
    return glm::ivec2(std::max(1, static_cast<int>(std::lround(size.x * context.pixelScale))),
                      std::max(1, static_cast<int>(std::lround(size.y * context.pixelScale))));
  };
  if (_type == ImageType::Sliced && _border != Vector4(0, 0, 0, 0)) {
    // The art is rasterised at its own size so the borders stay sharp; the middle row and column stretch.
    const Vector2 art = ArtPixels();
    const Vector2 artSize = art.x > 0 && art.y > 0 ? art : Vector2(rect.width, rect.height);
    const float xs[4] = {rect.x, rect.x + _border.x, rect.x + rect.width - _border.z, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + _border.y, rect.y + rect.height - _border.w, rect.y + rect.height};
    // Borders keep their size in local units while their texture share follows the art: borders of
    // 20 on art 100 wide cut it at 0.2 and 0.8.
    const float us[4] = {0, _border.x / artSize.x, 1 - _border.z / artSize.x, 1};
    const float vs[4] = {0, _border.y / artSize.y, 1 - _border.w / artSize.y, 1};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        AddQuad(items, context, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                {us[column], vs[row], us[column + 1], vs[row + 1]}, pixels(artSize));
    return;
  }
  Engine::Rect area = rect;
  Vector4 uv{0, 0, 1, 1};
  // Area and texture coordinates shrink together, so the art is cut off, not squashed: at 0.25 a
  // 200 wide image draws its first 50 units with the first quarter of the texture.
  if (_type == ImageType::Filled) {
    if (_fillMethod == FillMethod::Horizontal) {
      area.width *= _fillAmount;
      uv.z = _fillAmount;
    } else {
      area.height *= _fillAmount;
      uv.w = _fillAmount;
    }
  }
  // The texture size comes from the full rect, so it stays the same while the fill amount changes.
  AddQuad(items, context, area, uv, pixels({rect.width, rect.height}));
}

}  // namespace Engine

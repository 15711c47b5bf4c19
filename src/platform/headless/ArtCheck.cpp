#include "platform/headless/ArtCheck.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/graphics/ArtSize.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

void ArtCheck::Check(const DrawList& list) {
  for (const auto& pass : list.passes)
    for (const auto& item : pass.items)
      if (item.kind == DrawKind::Sprite && !item.texture.empty() && !item.texture.starts_with("rt:") &&
          _checked.insert(item.texture).second)
        CheckFile(item.texture);
}

void ArtCheck::CheckFile(const std::string& path) {
  // Reading the size is what the window's rasteriser needs besides the shapes: an SVG element with a width and a
  // height in pixels. Rasterising here would cost every test its time for no further check.
  const auto file = _assetFolder / path;
  try {
    const auto size = ArtSize(file);
    if (size.x <= 0 || size.y <= 0) Logger::Error("cannot read the art " + file.string() + ": it has no size");
  } catch (const std::exception& error) {
    Logger::Error("cannot read the art " + file.string() + ": " + error.what());
  }
}

}  // namespace Engine

/*
 * Completes an art path with ".svg"; an empty path returns first, or it would become ".svg".
 */
#include "engine/assets/ArtReference.h"

#include <filesystem>

namespace Engine {

std::string ArtReference::AssetPath() const {
  if (path.empty()) return path;
  std::filesystem::path file = path;
  if (!file.has_extension()) file += ".svg";
  return file.generic_string();
}

}  // namespace Engine

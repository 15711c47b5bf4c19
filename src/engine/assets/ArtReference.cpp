#include "engine/assets/ArtReference.h"

#include <filesystem>

namespace Engine {

std::string ArtReference::AssetPath() const {
  std::filesystem::path file = "art/" + path;
  if (!file.has_extension()) file += ".svg";
  return file.generic_string();
}

}  // namespace Engine
